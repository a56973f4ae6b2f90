// The hand as the player sees it: the pixels its glove is drawn on and the tip of its finger.
#include <algorithm>
#include <limits>
#include <string>

#include "tutorial_checks.h"
#include "ui/picture.h"

namespace corvanth::test {

// Copies each point that ui::DrawnPixels reports for the hand into a Pixel, in the same order.
std::vector<Pixel> GlovePixels(const ui::Component& hand) {
    std::vector<Pixel> glove;
    for (const ui::Point& p : ui::DrawnPixels(hand)) glove.push_back({p.x, p.y});
    return glove;
}

ui::Rect GloveBox(const ui::Component& hand) {
    const std::vector<Pixel> glove = GlovePixels(hand);
    // With nothing drawn, the box has zero size at the hand's screen corner.
    if (glove.empty()) return {hand.ScreenRect().x, hand.ScreenRect().y, 0, 0};
    int left = glove.front().x, top = glove.front().y, right = left, bottom = top;
    for (const Pixel& p : glove) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    // Bounds are inclusive, so pixels at x 3..5 give a width of 3.
    return {left, top, right - left + 1, bottom - top + 1};
}

std::vector<Pixel> Fingertip(const ui::Component& hand, const std::vector<Pixel>& glove) {
    // If no component named TutorialHandPicture exists, or it is not an Image, side stays empty.
    const auto* picture = dynamic_cast<const ui::Image*>(hand.Owner().Find("TutorialHandPicture"));
    const std::string side = picture ? picture->picture : "";
    // How far a pixel reaches the way the finger points: right, left or up.
    auto reach = [&side](const Pixel& p) {
        // Negating x or y makes the leftmost or topmost pixels score highest. Any other picture,
        // or none, scores by x.
        return side == "Tutoriall.jpg" ? -p.x : side == "Tutorialu.jpg" ? -p.y : p.x;
    };
    // On an empty glove, most stays at the minimum and the tip comes back empty.
    int most = std::numeric_limits<int>::min();
    for (const Pixel& p : glove) most = std::max(most, reach(p));
    std::vector<Pixel> tip;
    for (const Pixel& p : glove)
        if (reach(p) == most) tip.push_back(p);
    return tip;
}

bool TipInside(const std::vector<Pixel>& tip, const ui::Rect& r) {
    // An empty tip is never inside. Otherwise every tip pixel must lie in r.
    return !tip.empty() && std::all_of(tip.begin(), tip.end(),
                                       [&](const Pixel& p) { return r.Contains(p.x, p.y); });
}

// One glove pixel in r is enough. An empty glove gives false.
bool OnIt(const std::vector<Pixel>& glove, const ui::Rect& r) {
    return std::any_of(glove.begin(), glove.end(),
                       [&r](const Pixel& g) { return r.Contains(g.x, g.y); });
}

}  // namespace corvanth::test
