// Modal loops, close guards, unwinding, timers and input isolation of the screens.
#include "ui/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "make_jpeg.h"
#include "support/game_test.h"
#include "support/screen_pictures.h"
#include "ui/headless.h"

namespace ui {
namespace {

// A screen whose handlers a test sets: what each button does, whether it may close.
class Probe : public Form {
  public:
    explicit Probe(const std::string& cls) : Form(cls) {
        Button1 = Bind<SpeedButton>("Button1");
        Button2 = Bind<SpeedButton>("Button2");
        Edit1 = Bind<Edit>("Edit1");
        ListBox1 = Bind<ListBox>("ListBox1");
        Timer1 = Bind<Timer>("Timer1");
        Button1->OnClick = [this] {
            if (onOpen) onOpen();
        };
        Button2->OnClick = [this] { Close(); };
        Timer1->OnTimer = [this] {
            ++ticks;
            if (onTick) onTick();
        };
    }
    bool CloseQuery() override { return mayClose; }
    void FormActivate() override { ++activations; }
    void FormHide() override { ++hides; }
    void FormKeyDown(int key) override {
        keys.push_back(key);
        if (closeOnKey) Close();
    }
    void Reset() {
        onOpen = nullptr;
        onTick = nullptr;
        mayClose = true;
        closeOnKey = false;
        activations = 0;
        hides = 0;
        ticks = 0;
        keys.clear();
        Timer1->SetEnabled(false);
        Edit1->SetText("");
        ListBox1->SetItemIndex(-1);
    }
    SpeedButton* Button1;
    SpeedButton* Button2;
    Edit* Edit1;
    ListBox* ListBox1;
    Timer* Timer1;
    std::function<void()> onOpen, onTick;
    bool mayClose = true, closeOnKey = false;
    int activations = 0, hides = 0, ticks = 0;
    std::vector<int> keys;
};

struct Probes {
    Probe* a;
    Probe* b;
    Probe* c;
};

Probes& GetProbes() {
    static Probes probes = [] {
        const std::string dir = LayoutDir();
        SetLayoutDir(std::string(CORVANTH_SOURCE_DIR) + "/tests/ui/forms");
        Probes p{App().Create<Probe>("TProbeA"), App().Create<Probe>("TProbeB"),
                 App().Create<Probe>("TProbeC")};
        SetLayoutDir(dir);
        return p;
    }();
    return probes;
}

class ModalTest : public corvanth::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        p = GetProbes();
        p.a->Reset();
        p.b->Reset();
        p.c->Reset();
    }
    Probes p{};
};

TEST_F(ModalTest, ScreensOpenedThreeDeepFromATimerTickCloseInOrder) {
    std::vector<std::string> order;
    p.a->Timer1->SetInterval(200);
    p.a->Timer1->SetEnabled(true);
    p.a->onTick = [&] {
        p.a->Timer1->SetEnabled(false);
        p.b->ShowModal();
        order.push_back("B returned");
        p.a->Close();
    };
    p.b->onOpen = [&] {
        p.c->ShowModal();
        order.push_back("C returned");
    };
    player()
        .Do("TProbeB", [&](Form&) { EXPECT_EQ(App().ModalStack().size(), 2u); })
        .Click("TProbeB", "Button1")
        .Do("TProbeC",
            [&](Form&) {
                ASSERT_EQ(App().ModalStack().size(), 3u);
                EXPECT_EQ(App().Top(), p.c);
            })
        .Click("TProbeC", "Button2")
        .Click("TProbeB", "Button2");
    p.a->ShowModal();
    EXPECT_EQ(order, (std::vector<std::string>{"C returned", "B returned"}));
    EXPECT_EQ(p.a->ticks, 1);
}

// The run's record of screens: only the classes its filter names are drawn, into its folder
// and not the player's own; without a filter every player's folder is used again.
TEST_F(ModalTest, TheScreensRecordDrawsOnlyTheClassesItsWriterNames) {
    namespace fs = std::filesystem;
    DrawScreensInto("record", [](const std::string& form) { return form == "TProbeB"; });
    player().SetScreenDir("own");
    p.a->onOpen = [&] { p.b->ShowModal(); };
    player().Click("TProbeA", "Button1").Click("TProbeB", "Button2").Click("TProbeA", "Button2");
    p.a->ShowModal();
    DrawScreensInto(CORVANTH_SCREENS_DIR, corvanth::test::DrawsPicture);
    EXPECT_TRUE(fs::exists("record/TProbeB.png"));
    EXPECT_FALSE(fs::exists("record/TProbeA.png"));
    EXPECT_FALSE(fs::exists("own"));
}

TEST_F(ModalTest, AKeyThatClosesTheTopScreenDoesNotReachTheOneBelow) {
    p.b->closeOnKey = true;
    p.a->onOpen = [&] { p.b->ShowModal(); };
    player().Click("TProbeA", "Button1").Key("TProbeB", 'x').Click("TProbeA", "Button2");
    p.a->ShowModal();
    EXPECT_EQ(p.b->keys, std::vector<int>{'x'});
    EXPECT_TRUE(p.a->keys.empty());
}

TEST_F(ModalTest, AScreenClosedUnderAnotherEndsItsLoopWhenTheUpperOneCloses) {
    bool bReturned = false;
    p.a->onOpen = [&] {
        p.b->ShowModal();
        bReturned = true;
    };
    p.b->onOpen = [&] { p.c->ShowModal(); };
    player()
        .Click("TProbeA", "Button1")
        .Click("TProbeB", "Button1")
        .Do("TProbeC",
            [&](Form&) {
                p.b->Close();  // not on top: its loop ends only once C is gone
                EXPECT_TRUE(p.b->IsModal());
            })
        .Click("TProbeC", "Button2")
        .Click("TProbeA", "Button2");
    p.a->ShowModal();
    EXPECT_TRUE(bReturned);
    EXPECT_EQ(p.b->hides, 1);  // as its loop ended

    // Hidden instead: B leaves the picture at once, under C, and its hide handler runs there
    // and then, the place to stop what must not run unseen; a timer it leaves on still ticks
    // and costs no frame. Its loop ends in the same way, with no second hide, and A is the top
    // screen again.
    bReturned = false;
    p.b->hides = 0;
    auto drawn = [] {
        std::vector<std::string> out;
        for (const Form* f : App().ModalStack())
            if (f->Visible()) out.push_back(f->ClassName());
        return out;
    };
    p.b->onTick = [&] { p.b->Button1->caption = "ticked"; };
    player()
        .Click("TProbeA", "Button1")
        .Click("TProbeB", "Button1")
        .Do("TProbeC",
            [&](Form&) {
                p.b->Hide();
                EXPECT_EQ(p.b->hides, 1);
                EXPECT_TRUE(p.b->IsModal());
                EXPECT_EQ(drawn(), (std::vector<std::string>{"TProbeA", "TProbeC"}));
                p.b->Timer1->SetInterval(1);
                p.b->Timer1->SetEnabled(true);
                Headless().Advance(5);
                App().TakeDirty();
                EXPECT_TRUE(App().FireDueTimers());
                EXPECT_EQ(p.b->ticks, 1);
                EXPECT_FALSE(App().TakeDirty());
                p.b->Timer1->SetEnabled(false);
            })
        .Click("TProbeC", "Button2")
        .Do("TProbeA", [&](Form&) { EXPECT_EQ(drawn(), std::vector<std::string>{"TProbeA"}); })
        .Click("TProbeA", "Button2");
    p.a->ShowModal();
    EXPECT_TRUE(bReturned);
    EXPECT_EQ(p.b->hides, 1);
    p.b->Button1->caption = "Open";
}

TEST_F(ModalTest, UnwindingReturnsToTheBottomScreenPastARefusingGuard) {
    p.b->mayClose = false;
    p.a->onOpen = [&] { p.b->ShowModal(); };
    p.b->onOpen = [&] { p.c->ShowModal(); };
    player()
        .Click("TProbeA", "Button1")
        .CloseRequest("TProbeB")  // refused: still on top
        .Click("TProbeB", "Button1")
        .Do("TProbeC", [&](Form&) { App().CloseAllAbove(*p.a); })
        .Do("TProbeA", [&](Form&) { EXPECT_EQ(App().ModalStack().size(), 1u); })
        .Click("TProbeA", "Button2");
    p.a->ShowModal();
    EXPECT_EQ(player().TimesSeen("TProbeB"), 1);
}

TEST_F(ModalTest, TimersOfALowerScreenKeepFiringUnderAModalOne) {
    p.a->Timer1->SetInterval(200);
    p.a->Timer1->SetEnabled(true);
    p.a->onOpen = [&] { p.b->ShowModal(); };
    int ticksSeenOnB = 0;
    player()
        .Click("TProbeA", "Button1")
        .Wait("TProbeB", 1000)
        .Do("TProbeB", [&](Form&) { ticksSeenOnB = p.a->ticks; })
        .Click("TProbeB", "Button2")
        .Click("TProbeA", "Button2");
    p.a->ShowModal();
    EXPECT_EQ(ticksSeenOnB, 5);  // 1000 ms of 200 ms ticks
}

TEST_F(ModalTest, ActivateFiresOnShowAndEachTimeTheScreenIsOnTopAgain) {
    p.a->onOpen = [&] { p.b->ShowModal(); };
    player()
        .Click("TProbeA", "Button1")
        .Click("TProbeB", "Button2")
        .Click("TProbeA", "Button1")
        .Click("TProbeB", "Button2")
        .Click("TProbeA", "Button2");
    p.a->ShowModal();
    EXPECT_EQ(p.a->activations, 3);
    EXPECT_EQ(p.b->activations, 2);
}

TEST_F(ModalTest, AScreenWaitingForInputTheScriptLacksFailsWithWhatItShows) {
    p.a->onOpen = [&] { p.b->ShowModal(); };
    player().Click("TProbeA", "Button1");
    try {
        p.a->ShowModal();
        ADD_FAILURE() << "the watchdog did not fire";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("TProbeB waits for input"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("Probe"), std::string::npos);
    }
    EXPECT_TRUE(App().ModalStack().empty());
}

TEST_F(ModalTest, ThePlayerCannotUseWhatIsHiddenOrDisabled) {
    p.a->Button1->enabled = false;
    player().Click("TProbeA", "Button1");
    EXPECT_THROW(p.a->ShowModal(), ScriptError);
    p.a->Button1->enabled = true;
    player().Reset();
}

TEST_F(ModalTest, TypingAndListClicks) {
    int changes = 0;
    p.a->Edit1->OnChange = [&] { ++changes; };
    int clicks = 0;
    p.a->ListBox1->OnClick = [&] { ++clicks; };
    player()
        .Type("TProbeA", "Edit1", "Captain")
        .SelectRow("TProbeA", "ListBox1", 2)
        .ClickAt("TProbeA", "ListBox1", 50, 110)  // below the last row
        .Click("TProbeA", "Button2");
    p.a->ShowModal();
    EXPECT_EQ(p.a->Edit1->Text(), "Capta");  // cut to its five characters
    EXPECT_EQ(changes, 1);
    p.a->Edit1->SetText("code");  // the program's own writes fire nothing
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(p.a->ListBox1->ItemIndex(), -1);
    p.a->Edit1->OnChange = nullptr;
    p.a->ListBox1->OnClick = nullptr;
}

// A pointer drawn over a control never takes the mouse: the press, the wheel and the pointer's
// rest reach the button, edit, list or drop-down list below it. Any other frame laid over a
// control keeps the mouse from it.
TEST_F(ModalTest, APointerOverAControlLeavesItTheMouse) {
    Component& hand = *p.a->Find("Hand");
    Component& cover = *p.a->Find("Cover");
    auto* combo = static_cast<ComboBox*>(p.a->Find("ComboBox1"));
    const std::vector<std::string> rows = p.a->ListBox1->items;
    p.a->ListBox1->items.assign(20, "row");
    int opened = 0;
    p.a->onOpen = [&] { ++opened; };
    player()
        .Do("TProbeA",
            [&](Form& f) {
                hand.visible = true;
                // The hand's picture from (left + 2, top + 2), 40 x 40; the point 20 in lies on it.
                auto over = [&](int left, int top) {
                    hand.left = left;
                    hand.top = top;
                    return std::pair{f.OriginX() + left + 22, f.OriginY() + top + 22};
                };
                auto [x, y] = over(40, 10);  // Button1: 20..120 x 20..50
                EXPECT_EQ(App().HitTest(f, x, y), p.a->Button1);
                App().MouseDown(x, y, 1);
                App().MouseUp(x, y);
                EXPECT_EQ(opened, 1);
                std::tie(x, y) = over(40, 60);  // Edit1: 20..220 x 70..94
                App().MouseDown(x, y, 1);
                App().MouseUp(x, y);
                EXPECT_EQ(f.focused, p.a->Edit1);
                std::tie(x, y) = over(40, 120);  // ListBox1: 20..220 x 110..230
                App().MouseWheel(x, y, -1);
                EXPECT_GT(p.a->ListBox1->topIndex, 0);
                std::tie(x, y) = over(330, 50);  // ComboBox1's arrow: 240..380 x 60..84
                App().MouseDown(x, y, 1);
                App().MouseUp(x, y);
                EXPECT_TRUE(combo->Dropped());
                combo->CloseList();
                hand.visible = false;
                // A plain frame over the button keeps it from the mouse.
                cover.visible = true;
                cover.left = 40;
                cover.top = 10;
                EXPECT_EQ(App().HitTest(f, x = f.OriginX() + 62, y = f.OriginY() + 32), &cover);
                App().MouseDown(x, y, 1);
                App().MouseUp(x, y);
                EXPECT_EQ(opened, 1);
                // Over a list a frame and its label let the list have the mouse, unless the
                // frame holds it: then the label keeps the press and the wheel, and so does the
                // frame around it.
                auto& list = *p.a->ListBox1;
                list.topIndex = 0;
                list.SetItemIndex(-1);
                cover.top = 120;  // the label at 42..82 x 122..138, on the list's first row
                x = f.OriginX() + 60;
                y = f.OriginY() + 130;
                EXPECT_EQ(App().HitTest(f, x, y), &list);
                cover.holdsMouse = true;
                Component* label = p.a->Find("CoverLabel");
                EXPECT_EQ(App().HitTest(f, x, y), label);
                App().MouseDown(x, y, 1);
                App().MouseUp(x, y);
                App().MouseWheel(x, y, -1);
                EXPECT_EQ(list.ItemIndex(), -1);
                EXPECT_EQ(list.topIndex, 0);
                App().MouseMove(x, y);
                EXPECT_EQ(App().Hovered(), label);
                EXPECT_EQ(App().HitTest(f, x, f.OriginY() + 160), &cover);
                cover.holdsMouse = false;
                cover.visible = false;
            })
        .Click("TProbeA", "Button2");
    p.a->ShowModal();
    p.a->ListBox1->items = rows;
    p.a->ListBox1->topIndex = 0;
}

// The probe's pointer: 40 x 40 on a white ground with a dark glove at 8..31 x 4..35 of it, drawn
// from the hand's corner + 2.
void DrawPointer(Form& f) {
    const std::string jpeg = test::MakeJpeg({40, 40}, [](int x, int y, uint8_t* out) {
        const bool glove = x >= 8 && x < 32 && y >= 4 && y < 36;
        out[0] = out[1] = out[2] = glove ? 40 : 255;
    });
    std::ofstream("Pointer.jpg", std::ios::binary) << jpeg;
    auto& picture = static_cast<Image&>(*f.Find("HandPicture"));
    picture.picture = "Pointer.jpg";
    picture.stretch = picture.transparent = true;
}

// The probe as the other tests expect it: no pointer, the list's own rows.
void PutPointerAway(Form& f, const std::vector<std::string>& rows) {
    Component& hand = *f.Find("Hand");
    hand.visible = false;
    hand.actsAt.reset();
    static_cast<Image&>(*f.Find("HandPicture")).picture.clear();
    auto& list = static_cast<ListBox&>(*f.Find("ListBox1"));
    list.items = rows;
    list.topIndex = 0;
}

// A pointer that acts for what it points at: a press, the wheel or the pointer's rest on what
// its picture draws acts at the spot it points at, in a list on the row there though the picture
// reaches over the rows beside it, and so in the hidden half of its blink; a release acts there
// too when the pointer has blinked away since the press. Its see-through corners, and an open
// drop-down list over it, keep the mouse.
TEST_F(ModalTest, APointerActsWhereItPoints) {
    Component& hand = *p.a->Find("Hand");
    DrawPointer(*p.a);
    auto& list = *p.a->ListBox1;
    const std::vector<std::string> rows = list.items;
    list.items = {"r0", "r1", "r2", "r3", "r4", "r5"};
    auto* combo = static_cast<ComboBox*>(p.a->Find("ComboBox1"));
    int opened = 0;
    p.a->onOpen = [&] { ++opened; };
    player()
        .Do("TProbeA",
            [&](Form& f) {
                auto at = [&f](int x, int y) {
                    return std::pair{f.OriginX() + x, f.OriginY() + y};
                };
                auto press = [](std::pair<int, int> xy) {
                    App().MouseDown(xy.first, xy.second, 1);
                    App().MouseUp(xy.first, xy.second);
                };
                // Rows of 17 from 112: the glove at 70..93 x 126..157 lies on rows 0, 1 and 2
                // (112..128, 129..145, 146..162); it points at row 1, left of it.
                hand.left = 60;
                hand.top = 120;
                hand.visible = true;
                hand.actsAt = Point{30, 137};
                EXPECT_EQ(App().HitTest(f, at(80, 155).first, at(80, 155).second), &list);
                press(at(80, 155));
                EXPECT_EQ(list.ItemIndex(), 1);
                list.SetItemIndex(-1);
                press(at(70, 126));  // the glove's corner, on row 0
                EXPECT_EQ(list.ItemIndex(), 1);
                // Pressed on row 2's part, released after the pointer blinked away.
                list.SetItemIndex(-1);
                App().MouseDown(at(85, 150).first, at(85, 150).second, 1);
                hand.visible = false;
                App().MouseUp(at(85, 150).first, at(85, 150).second);
                EXPECT_EQ(list.ItemIndex(), 1);
                // Pressed on the glove's part over row 0 while it is out of sight.
                list.SetItemIndex(-1);
                press(at(80, 128));
                EXPECT_EQ(list.ItemIndex(), 1);
                hand.visible = true;
                // A see-through corner: the row under it.
                press(at(64, 158));
                EXPECT_EQ(list.ItemIndex(), 2);
                // Over the edit box, pointing at Button1: the button has the press and the rest;
                // the edit box only through a corner.
                hand.top = 60;
                hand.actsAt = Point{70, 35};
                f.focused = nullptr;
                press(at(80, 90));
                EXPECT_EQ(opened, 1);
                EXPECT_EQ(f.focused, nullptr);
                App().MouseMove(at(80, 90).first, at(80, 90).second);
                EXPECT_EQ(App().Hovered(), p.a->Button1);
                hand.visible = false;  // blinked away: the rest stays on the button
                App().MouseMove(at(81, 90).first, at(81, 90).second);
                EXPECT_EQ(App().Hovered(), p.a->Button1);
                hand.visible = true;
                press(at(64, 98 - 8));
                EXPECT_EQ(f.focused, p.a->Edit1);
                EXPECT_EQ(opened, 1);
                // The open drop-down list lies over the pointer: its row has the press.
                hand.left = 280;
                hand.top = 100;
                combo->SetItemIndex(0);
                press(at(330, 72));
                ASSERT_TRUE(combo->Dropped());
                hand.actsAt = Point{70, 35};
                press(at(310, 130));  // row (130 - 86) / 17 = 2
                EXPECT_EQ(combo->ItemIndex(), 2);
                EXPECT_EQ(opened, 1);
            })
        .Click("TProbeA", "Button2");
    p.a->ShowModal();
    PutPointerAway(*p.a, rows);
}

// A press keeps the aim it began with: one begun on the pointer is let go at the spot it points
// at, wherever the mouse is then, and drags there; one begun anywhere else is let go and dragged
// where the mouse is, over the pointer or not.
TEST_F(ModalTest, APressKeepsItsAimUntilItsRelease) {
    Component& hand = *p.a->Find("Hand");
    DrawPointer(*p.a);
    auto& list = *p.a->ListBox1;
    const std::vector<std::string> rows = list.items;
    int opened = 0;
    p.a->onOpen = [&] { ++opened; };
    player()
        .Do("TProbeA",
            [&](Form& f) {
                auto down = [&f](int x, int y) {
                    App().MouseDown(f.OriginX() + x, f.OriginY() + y, 1);
                };
                auto move = [&f](int x, int y) {
                    App().MouseMove(f.OriginX() + x, f.OriginY() + y);
                };
                auto up = [&f](int x, int y) { App().MouseUp(f.OriginX() + x, f.OriginY() + y); };
                // Rows of 17 from 112; the glove at 70..93 x 126..157 over rows 0 to 2, pointing
                // at row 1.
                list.items = {"r0", "r1", "r2", "r3", "r4", "r5"};
                hand.left = 60;
                hand.top = 120;
                hand.visible = true;
                hand.actsAt = Point{30, 137};
                // Pressed on the glove over row 2, let go 4 pixels right of it on row 2.
                down(85, 150);
                up(97, 150);
                EXPECT_EQ(list.ItemIndex(), 1);
                // Pressed on row 2 beside the glove, let go on the glove over row 2.
                list.SetItemIndex(-1);
                down(150, 150);
                up(85, 150);
                EXPECT_EQ(list.ItemIndex(), 2);
                // Button1 pressed, the pointer away; let go once it shows over the button,
                // pointing into the list.
                hand.visible = false;
                hand.actsAt.reset();
                down(70, 35);
                hand.left = 50;
                hand.top = 0;  // its glove at 60..83 x 6..37
                hand.visible = true;
                hand.actsAt = Point{30, 137};
                up(70, 35);
                EXPECT_EQ(opened, 1);
                EXPECT_EQ(list.ItemIndex(), 2);
                // Thirty rows, six in sight: the bar at 204..219, its thumb of 16 at the top of
                // the 88 between its arrows (126..141), the glove over the bar below it (195..218
                // x 156..187). The thumb held at its middle moves 72 pixels for 24 rows: at 150,
                // 170 and 200 the first row shown is (150 - 110 - 8 - 16) x 24 / 72 = 5, then 12,
                // then 22, the mouse on the glove or not.
                list.items.assign(30, "row");
                list.topIndex = 0;
                hand.left = 185;
                hand.top = 150;
                const Rect bar = list.BarRect(), thumb = list.Track().ThumbRect();
                const int x = 20 + bar.x + thumb.w / 2, y = 110 + thumb.y + thumb.h / 2;
                ASSERT_EQ(y, 134);
                down(x, y);
                std::vector<int> shown;
                for (int to : {150, 170, 200}) {
                    move(x, to);
                    shown.push_back(list.topIndex);
                }
                up(x, 200);
                EXPECT_EQ(shown, (std::vector<int>{5, 12, 22}));
            })
        .Click("TProbeA", "Button2");
    p.a->ShowModal();
    PutPointerAway(*p.a, rows);
}

// An open drop-down list lies over everything else on its screen: its rows take the press, the
// wheel and the arrow keys, and Escape closes the list, not the screen. The scripted player
// chooses a row as a player does, and names the list when it covers what it is asked to click.
TEST_F(ModalTest, AnOpenListIsOnTopOfItsScreen) {
    auto* combo = static_cast<ComboBox*>(p.a->Find("ComboBox1"));
    Component* under = p.a->Find("Button3");
    std::vector<int> chosen;
    combo->OnChange = [&] { chosen.push_back(combo->ItemIndex()); };
    int underClicks = 0;
    under->OnClick = [&] { ++underClicks; };
    combo->SetItemIndex(0);
    player()
        .Click("TProbeA", "Button3")  // the list is closed: the button has the click
        .Click("TProbeA", "ComboBox1")
        .Do("TProbeA",
            [&](Form& f) {
                ASSERT_TRUE(combo->Dropped());
                const int x = f.OriginX() + 310, y = f.OriginY() + 180;
                // Rows of 10 x 4 / 3 + 4 = 17 pixels from 60 + 24 + 2 = 86 down: the button's
                // middle (310, 180) lies on row (180 - 86) / 17 = 5.
                EXPECT_EQ(App().HitTest(f, x, y), combo);
                App().MouseDown(x, y, 1);
                EXPECT_EQ(chosen, std::vector<int>{5});  // chosen on the press
                EXPECT_FALSE(combo->Dropped());
                App().MouseUp(x, y);
                App().MouseDown(x, y, 2);  // the rest of a double click
                App().MouseUp(x, y);
                EXPECT_EQ(underClicks, 1);
                EXPECT_FALSE(combo->Dropped());
            })
        // Row 9 lies past the eight rows shown: the list scrolls to it.
        .SelectRow("TProbeA", "ComboBox1", 9)
        .Click("TProbeA", "ComboBox1")
        .Do("TProbeA",
            [&](Form& f) {
                const int x = f.OriginX() + 310, y = f.OriginY() + 180;
                EXPECT_EQ(combo->listTop, 2);  // opened on the chosen row, the last of 10
                App().MouseWheel(x, y, 1);
                EXPECT_EQ(combo->listTop, 0);
                App().MouseWheel(x, y, -1);
                EXPECT_EQ(combo->listTop, 2);
                // Ten rows in eight: the list's bar, 16 pixels at its right edge from the box's
                // bottom at 84 down its 8 x 17 + 4 = 140 pixels. Its upper arrow scrolls a row
                // back, choosing nothing, and the list stays open; its rows keep clear of it.
                const Rect bar = combo->ListBarRect();
                EXPECT_EQ(bar.x, 240 + 140 - 16);
                EXPECT_EQ(bar.y, 84);
                EXPECT_EQ(bar.h, 140);
                const int bx = f.OriginX() + bar.x + 8, by = f.OriginY() + bar.y;
                EXPECT_EQ(combo->ListRowAt(bar.x + 8, bar.y + 60), -1);
                EXPECT_EQ(App().HitTest(f, bx, by + 8), combo);
                App().MouseDown(bx, by + 8, 1);
                App().MouseUp(bx, by + 8);
                EXPECT_EQ(combo->listTop, 1);
                EXPECT_TRUE(combo->Dropped());
                // The thumb dragged past the list's end and let go there shows its last rows.
                auto thumb = [&] {
                    const Rect t = combo->ListTrack().ThumbRect();
                    return by + t.y + t.h / 2;
                };
                App().MouseDown(bx, thumb(), 1);
                App().MouseMove(bx, by + 200);
                App().MouseUp(bx, by + 200);
                EXPECT_EQ(combo->listTop, 2);
                // Dragged back past the top and let go over a row: no row is chosen.
                App().MouseDown(bx, thumb(), 1);
                App().MouseMove(bx - 60, by - 100);
                App().MouseMove(bx - 60, by + 30);
                App().MouseUp(bx - 60, by + 30);
                EXPECT_EQ(combo->listTop, 0);
                EXPECT_TRUE(combo->Dropped());
            })
        .Key("TProbeA", keys::Up)
        .Key("TProbeA", keys::Up)
        .Key("TProbeA", keys::Enter)
        .Click("TProbeA", "ComboBox1")
        .Key("TProbeA", keys::Down)
        .Key("TProbeA", keys::Escape)
        .Do("TProbeA",
            [&](Form&) {
                EXPECT_FALSE(combo->Dropped());
                EXPECT_TRUE(p.a->keys.empty()) << "the screen saw the list's keys";
            })
        .Click("TProbeA", "Button2");
    p.a->ShowModal();
    EXPECT_EQ(chosen, (std::vector<int>{5, 9, 7}));
    EXPECT_EQ(underClicks, 1);

    // A button under the open list, and a list that cannot open: each named.
    auto failure = [&](const std::function<void(ScriptedPlayer&)>& script) {
        player().Reset();
        script(player());
        try {
            p.a->ShowModal();
        } catch (const ScriptError& e) {
            player().Reset();
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(failure([](ScriptedPlayer& s) {
                  s.Click("TProbeA", "ComboBox1").Click("TProbeA", "Button3");
              }),
              "a click on Button3 of TProbeA lands on ComboBox1");
    combo->CloseList();
    const std::vector<std::string> rows = combo->items;
    combo->Clear();
    EXPECT_EQ(failure([](ScriptedPlayer& s) { s.SelectRow("TProbeA", "ComboBox1", 0); }),
              "ComboBox1 on TProbeA has no row 0");
    combo->items = rows;
    EXPECT_EQ(underClicks, 1);
    combo->OnChange = nullptr;
    under->OnClick = nullptr;
}

}  // namespace
}  // namespace ui
