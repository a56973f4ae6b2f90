// Drawing of screens and their components in the game's look.
#include "ui/painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/picture.h"

namespace ui {

namespace {

// The game's palette for the parts the layouts do not colour themselves.
constexpr Color kButtonTop{34, 62, 112};
// Buttons blend row by row from kButtonTop down to this colour. The hint box is filled with it as
// well.
constexpr Color kButtonBottom{14, 28, 60};
constexpr Color kButtonEdge{86, 140, 210};
constexpr Color kButtonHover{160, 210, 255};
// Text colour used in place of the font's own colour when a component is not usable.
constexpr Color kDisabledText{120, 124, 140};
// Fill and edge (next line) of the placeholder drawn where a picture has no texture. The edge
// colour also frames scroll tracks and unusable arrow buttons.
constexpr Color kMissingFill{14, 16, 24};
constexpr Color kMissingEdge{44, 48, 64};
// Ground of scroll tracks, progress bars, check marks and unusable arrow buttons. The thumb colour
// on the next line also fills usable arrow buttons and the combo box's drop button.
constexpr Color kTrack{20, 24, 36};
constexpr Color kThumb{70, 110, 170};

// Common part of two rectangles. When they do not meet, the result keeps a's corner with zero
// size, so callers test w and h rather than a flag. Example: {0,0,10,10} and {20,20,5,5} give
// {0,0,0,0}.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) out = SDL_Rect{a.x, a.y, 0, 0};
    return out;
}

// Linear blend per channel from a at t = 0 to b at t = n, in integer arithmetic; an n below 1
// counts as 1. The channels are promoted to int, so a falling channel works too. Example: 34
// towards 14 at t = 5, n = 10 gives 34 + (-20) * 5 / 10 = 24.
Color Mix(Color a, Color b, int t, int n) {
    auto m = [&](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(x + (y - x) * t / std::max(1, n));
    };
    return Color{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Adds amount to each channel and saturates at 255 instead of wrapping: 250 plus 14 gives 255.
Color Lighter(Color c, int amount) {
    auto l = [&](uint8_t x) { return static_cast<uint8_t>(std::min(255, x + amount)); };
    return Color{l(c.r), l(c.g), l(c.b)};
}

// Subtracts amount from each channel and stops at 0: 10 minus 12 gives 0.
Color Darker(Color c, int amount) {
    auto d = [&](uint8_t x) { return static_cast<uint8_t>(std::max(0, x - amount)); };
    return Color{d(c.r), d(c.g), d(c.b)};
}

// `length` scaled by where `pos` lies between `min` and `max`, in 64 bits: a range of the whole
// int span overflows 32.
int Share(int length, int pos, int min, int max) {
    // A zero or negative range counts as 1, so the division below is never by zero.
    const int64_t span = std::max<int64_t>(1, static_cast<int64_t>(max) - min);
    // A pos outside the range is clamped, so the result stays within 0..length. Example: length
    // 100, pos 25, min 0, max 50 gives 100 * 25 / 50 = 50.
    const int64_t part = std::clamp<int64_t>(static_cast<int64_t>(pos) - min, 0, span);
    return static_cast<int>(static_cast<int64_t>(length) * part / span);
}

// The rows of a box that fall on the canvas: a component far larger than the screen costs no
// more than one the size of the screen.
std::pair<int, int> VisibleRows(const SDL_Rect& box) {
    // first is the number of rows hidden above the canvas top, limited to the box height. A box at
    // y = -30 with h = 100 starts at row 30.
    const int first = std::clamp(-box.y, 0, std::max(0, box.h));
    // end stops at the canvas bottom and never falls below first, so a box wholly off the canvas
    // gives an empty range. Example: a box at y = kCanvasHeight - 50 with h = 100 gives rows
    // 0..50.
    const int end = std::clamp(kCanvasHeight - box.y, first, std::max(first, box.h));
    return {first, end};
}

}  // namespace

// Releases every cached texture, text and picture alike. Entries whose creation failed hold no
// texture and are skipped.
Painter::~Painter() {
    for (auto& [k, e] : text_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : pictures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

// A fully opaque fill overwrites the target with blending off, and any lower alpha blends over
// what is already drawn. The blend mode and colour stay set on the renderer for the draws that
// follow.
void Painter::Fill(const SDL_Rect& box, Color c, uint8_t alpha) {
    SDL_SetRenderDrawBlendMode(r_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, alpha);
    SDL_RenderFillRect(r_, &box);
}

// Draws width nested one-pixel outlines, each inset one pixel further. The loop stops once an
// inset outline would have no interior, so a 4x4 box with width 5 gets only two outlines.
void Painter::Frame(const SDL_Rect& box, Color c, int width) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
    for (int i = 0; i < width && box.w > 2 * i && box.h > 2 * i; ++i) {
        SDL_Rect b{box.x + i, box.y + i, box.w - 2 * i, box.h - 2 * i};
        SDL_RenderDrawRect(r_, &b);
    }
}

void Painter::FillEllipse(const SDL_Rect& box, Color c) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
    // The box is filled row by row. Row indices count from the box's own top, and each row's span
    // is centred on cx.
    const double rx = box.w / 2.0, ry = box.h / 2.0, cx = box.x + rx, cy = box.y + ry;
    // Only rows that lie on the canvas are scanned, so a huge ellipse costs no more than the
    // screen height in lines.
    const auto [firstRow, endRow] = VisibleRows(box);
    for (int y = firstRow; y < endRow; ++y) {
        // dy is the distance of the row's centre from the vertical middle, scaled to -1..1.
        // Sampling at y + 0.5 keeps the shape symmetric top to bottom.
        double dy = (y + 0.5 - ry) / ry;
        // Half-width of the row from the ellipse equation. The max keeps a slightly negative value
        // from rounding out of the square root.
        double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        // Both ends are rounded and one is taken off the right end, so the span covers the box
        // width. Example: a box 10 pixels wide at x 0, row 4 of 10: half is about 4.97, and the
        // line runs from 0 to 9.
        SDL_RenderDrawLine(r_, static_cast<int>(std::lround(cx - half)), box.y + y,
                           static_cast<int>(std::lround(cx + half)) - 1, box.y + y);
    }
    (void)cy;
}

// Draws a corner-to-corner diagonal of box. A rising line goes from bottom-left to top-right;
// otherwise it goes from top-left to bottom-right.
void Painter::DrawLine(const SDL_Rect& box, bool rising, Color c, int width) {
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
    const int x1 = box.x, x2 = box.x + box.w - 1;
    const int yTop = box.y, yBottom = box.y + box.h - 1;
    // A wider pen is drawn as neighbouring lines across the line's main direction.
    const bool steep = box.h > box.w;
    for (int i = 0; i < std::max(1, width); ++i) {
        // The offsets are centred on the main line. Width 3 gives -1, 0 and 1; width 4 gives -1 to
        // 2, one extra on the far side.
        const int off = i - (width - 1) / 2;
        // A steep line is widened along x and a flat one along y, so the copies spread across the
        // line and not along it.
        const int dx = steep ? off : 0, dy = steep ? 0 : off;
        SDL_RenderDrawLine(r_, x1 + dx, (rising ? yBottom : yTop) + dy, x2 + dx,
                           (rising ? yTop : yBottom) + dy);
    }
}

// Outlines the ellipse by plotting points at equal angles around it rather than by rows.
void Painter::FrameEllipse(const SDL_Rect& box, Color c) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
    const double rx = box.w / 2.0, ry = box.h / 2.0, cx = box.x + rx, cy = box.y + ry;
    // More points than the canvas' edges hold would only draw the same pixels again.
    const int steps = std::clamp((box.w + box.h) * 2, 24, 2 * (kCanvasWidth + kCanvasHeight));
    // The point count is twice w + h, at least 24: a 10x10 box gets 40 points.
    for (int i = 0; i < steps; ++i) {
        double a = 2 * M_PI * i / steps;
        // Each radius shrinks by half a pixel so that the truncated coordinates land on the box's
        // last column and row, not one past them.
        SDL_RenderDrawPoint(r_, static_cast<int>(cx + (rx - 0.5) * std::cos(a)),
                            static_cast<int>(cy + (ry - 0.5) * std::sin(a)));
    }
}

// Returns a cached texture of one line of text in the given font and colour, and puts its size in
// w and h. The key joins font name, size, style letters, colour and text, with a separator
// character between the fields.
SDL_Texture* Painter::TextTexture(const std::string& text, const Font& font, Color color, int& w,
                                  int& h) {
    std::string key = font.name + '\x1f' + std::to_string(font.size) + (font.bold ? "b" : "") +
                      (font.italic ? "i" : "") + (font.fixedPitch ? "m" : "") + '\x1f' +
                      std::to_string(color.r) + "," + std::to_string(color.g) + "," +
                      std::to_string(color.b) + '\x1f' + text;
    auto it = text_.find(key);
    if (it == text_.end()) {
        // Once the cache holds more than 4096 entries, it is emptied all at once before anything
        // is added. This bounds memory, at the cost of rendering again the lines still in use.
        if (text_.size() > 4096) {
            for (auto& [k, e] : text_)
                if (e.texture) SDL_DestroyTexture(e.texture);
            text_.clear();
        }
        // A font that does not open, empty text or a failed render still stores an entry with no
        // texture, so the same request is answered from the cache afterwards.
        TextEntry entry;
        if (TTF_Font* f = OpenFont(font); f && !text.empty()) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(
                    f, text.c_str(), SDL_Color{color.r, color.g, color.b, 255})) {
                entry.texture = SDL_CreateTextureFromSurface(r_, s);
                // The size comes from the rendered surface, which is freed once the texture has
                // been made from it.
                entry.w = s->w;
                entry.h = s->h;
                SDL_FreeSurface(s);
            }
        }
        it = text_.emplace(std::move(key), entry).first;
    }
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
}

// Splits text into lines that fit the box width, wrapping if asked, and draws them one font line
// skip apart. Each line goes through the texture cache.
void Painter::DrawText(const std::string& text, const Font& font, const SDL_Rect& box, Align align,
                       bool wrap, bool vcenter, Color color) {
    TTF_Font* f = OpenFont(font);
    if (!f || text.empty()) return;
    const std::vector<std::string> lines = TextLines(f, text, box.w, wrap);
    const int lineHeight = TTF_FontLineSkip(f);
    int y = box.y;
    // Centring uses the whole block's height: two lines with a skip of 20 in a box 60 high start
    // 10 pixels down. A block taller than the box starts above it.
    if (vcenter) y += (box.h - lineHeight * static_cast<int>(lines.size())) / 2;
    for (const auto& line : lines) {
        int w = 0, h = 0;
        // A line that yields no texture, such as an empty one, still moves y down, so blank lines
        // keep their space.
        if (SDL_Texture* t = TextTexture(line, font, color, w, h)) {
            int x = box.x;
            // Centre and right alignment use the rendered width, so a line wider than the box
            // starts to the left of it.
            if (align == Align::Center) x += (box.w - w) / 2;
            if (align == Align::Right) x += box.w - w;
            SDL_Rect dst{x, y, w, h};
            SDL_RenderCopy(r_, t, nullptr, &dst);
        }
        y += lineHeight;
    }
}

void Painter::DrawPicture(const std::string& name, const SDL_Rect& box, bool stretch, bool center,
                          bool keyed, bool proportional) {
    // A stretched picture aimed at an empty box draws nothing at all, not even the missing-picture
    // frame.
    if (stretch && (box.w <= 0 || box.h <= 0)) return;
    // Stretched, a picture is asked for at its box's size and kept no larger; a box larger than
    // before brings a larger one, and its texture is made again.
    const auto source = stretch ? LoadPicture(name, box.w, box.h) : LoadPicture(name);
    // A transparent picture is a texture of its own, with its background colour left out.
    const std::string key = keyed ? name + "\n" : name;
    auto it = pictures_.find(key);
    // The cached texture is rebuilt whenever the loader returns a different picture object from
    // the one the texture was made from. The old texture is destroyed first.
    if (it == pictures_.end() || it->second.source != source) {
        if (it != pictures_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
        PictureEntry entry;
        entry.source = source;
        if (const Picture* pic = source.get()) {
            // The keyed buffer must live until the texture is made, because the surface only
            // points at its pixels. Both happen inside this block.
            std::vector<uint8_t> rgba = keyed ? KeyedRgba(*pic) : std::vector<uint8_t>();
            SDL_Surface* s =
                keyed ? SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), pic->width, pic->height, 32,
                                                           pic->width * 4, SDL_PIXELFORMAT_RGBA32)
                      : SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pic->rgb.data()),
                                                           pic->width, pic->height, 24,
                                                           pic->width * 3, SDL_PIXELFORMAT_RGB24);
            if (s) {
                entry.texture = SDL_CreateTextureFromSurface(r_, s);
                if (entry.texture && keyed)
                    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(s);
            }
            // The first pixel's colour is kept as the ground that fills the box around a
            // proportionally placed picture.
            if (!pic->rgb.empty()) entry.ground = Color{pic->rgb[0], pic->rgb[1], pic->rgb[2]};
        }
        // insert_or_assign replaces an outdated entry under the same key.
        it = pictures_.insert_or_assign(key, std::move(entry)).first;
    }
    const PictureEntry& pic = it->second;
    if (!pic.texture) {
        // A missing picture: an unobtrusive dark frame where it would be.
        Fill(box, kMissingFill);
        Frame(box, kMissingEdge);
        return;
    }
    int w = 0, h = 0;
    // PlacePicture works out the source and target rectangles from the texture's own size, the box
    // and the placement flags.
    SDL_QueryTexture(pic.texture, nullptr, nullptr, &w, &h);
    const PictureSpot spot =
        PlacePicture(w, h, {box.x, box.y, box.w, box.h}, stretch, center, proportional);
    // Proportional, whole in the middle of the box on its own ground colour.
    if (stretch && proportional && !keyed && (spot.to.w != box.w || spot.to.h != box.h))
        Fill(box, pic.ground);
    const SDL_Rect src{spot.from.x, spot.from.y, spot.from.w, spot.from.h};
    const SDL_Rect dst{spot.to.x, spot.to.y, spot.to.w, spot.to.h};
    SDL_RenderCopy(r_, pic.texture, &src, &dst);
}

// Hover and press count only for a usable button. They are found by comparing this component's
// address with the application's hovered and pressed components.
void Painter::DrawButton(const Component& c, const SDL_Rect& box) {
    const bool usable = c.Usable();
    const bool hover = usable && App().Hovered() == &c;
    const bool down = usable && App().Pressed() == &c;
    const auto [firstRow, endRow] = VisibleRows(box);
    for (int y = firstRow; y < endRow; ++y) {
        // Each visible row blends from the top colour to the bottom one by its index y out of
        // box.h.
        Color row = Mix(kButtonTop, kButtonBottom, y, box.h);
        // Pressing darkens a row and hovering lightens it, but a pressed button is never lightened
        // as well.
        if (down) row = Darker(row, 12);
        if (hover && !down) row = Lighter(row, 14);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        // Rows are partly transparent, more so when the button is unusable (alpha 150 against
        // 235), so what lies beneath shows through.
        SDL_SetRenderDrawColor(r_, row.r, row.g, row.b, usable ? 235 : 150);
        SDL_RenderDrawLine(r_, box.x, box.y + y, box.x + box.w - 1, box.y + y);
    }
    Frame(box, hover ? kButtonHover : (usable ? kButtonEdge : Darker(kButtonEdge, 50)));
    // The caption comes from SpeedButton's DisplayCaption, reached by a static cast for both
    // button kinds.
    const std::string text = static_cast<const SpeedButton&>(c).DisplayCaption();
    // The text is inset 4 pixels on each side and drops one pixel while pressed, so the button
    // looks pushed in.
    SDL_Rect inner{box.x + 4, box.y + (down ? 1 : 0), box.w - 8, box.h};
    DrawText(text, c.font, inner, Align::Center, true, true, usable ? c.font.color : kDisabledText);
}

// Draws the track and both end arrows, then the thumb at its position only when the bar is usable
// and able to move.
void Painter::DrawScrollBar(const ScrollTrack& bar, const SDL_Rect& box, bool usable) {
    Fill(box, kTrack);
    Frame(box, kMissingEdge);
    // Arrows and thumb only where there is something to move.
    usable = usable && bar.Moves();
    // Arrow buttons are ArrowLength() long along the bar and span its full thickness, one at each
    // end.
    const int arrow = bar.ArrowLength();
    const SDL_Rect first =
        bar.vertical ? SDL_Rect{box.x, box.y, box.w, arrow} : SDL_Rect{box.x, box.y, arrow, box.h};
    const SDL_Rect last = bar.vertical ? SDL_Rect{box.x, box.y + box.h - arrow, box.w, arrow}
                                       : SDL_Rect{box.x + box.w - arrow, box.y, arrow, box.h};
    DrawArrowButton(first, bar.vertical ? Pointing::Up : Pointing::Left, usable);
    DrawArrowButton(last, bar.vertical ? Pointing::Down : Pointing::Right, usable);
    if (!usable) return;
    // ThumbRect is relative to the bar, and only its position and length along the bar are used.
    // Across the bar, the thumb is inset one pixel from each side.
    const Rect t = bar.ThumbRect();
    const SDL_Rect thumb = bar.vertical ? SDL_Rect{box.x + 1, box.y + t.y, box.w - 2, t.h}
                                        : SDL_Rect{box.x + t.x, box.y + 1, t.w, box.h - 2};
    Fill(thumb, kThumb);
    Frame(thumb, kButtonEdge);
}

// BarRect is relative to the component, so it is moved by box's corner. Nothing is drawn while the
// box does not show its bar.
void Painter::DrawBoxBar(const ScrollBox& c, const SDL_Rect& box) {
    if (!c.BarShown()) return;
    const Rect b = c.BarRect();
    DrawScrollBar(c.Track(), SDL_Rect{box.x + b.x, box.y + b.y, b.w, b.h}, c.Usable());
}

void Painter::DrawArrowButton(const SDL_Rect& b, Pointing way, bool usable) {
    const bool second = way == Pointing::Down || way == Pointing::Right;
    // When usable, the second button of a pair (down or right) is a shade darker than the first.
    Fill(b, usable ? (second ? Darker(kThumb, 20) : kThumb) : kTrack);
    Frame(b, usable ? kButtonEdge : kMissingEdge);
    // A small triangle pointing the way the button moves.
    const bool upright = way == Pointing::Up || way == Pointing::Down;
    const int along = upright ? b.h : b.w, across = upright ? b.w : b.h;
    // The triangle's size is the smaller of the thickness less 6 and the length less 4, halved,
    // and never below 1. Example: a 16x20 up button gives min(10, 16) / 2 = 5.
    DrawTriangle(b, way, std::max(1, std::min(across - 6, along - 4) / 2),
                 usable ? colors::White : kDisabledText);
}

// Draws half rows, each one pixel wider or narrower than the last. The rows are centred on the
// button's middle across it and centred as a block along it.
void Painter::DrawTriangle(const SDL_Rect& b, Pointing way, int half, Color ink) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, ink.r, ink.g, ink.b, 255);
    const bool second = way == Pointing::Down || way == Pointing::Right;
    const bool upright = way == Pointing::Up || way == Pointing::Down;
    const int along = upright ? b.h : b.w;
    const int mid = upright ? b.x + b.w / 2 : b.y + b.h / 2;
    // start centres the block of rows along the pointing direction: a length of 20 with half 5
    // begins 7 pixels in.
    const int start = (upright ? b.y : b.x) + (along - half) / 2;
    for (int row = 0; row < half; ++row) {
        // w is the half-span of the row. An up or left triangle widens from a point at row 0, and
        // a down or right one narrows to a point at its last row.
        const int w = second ? half - 1 - row : row;
        if (upright) {
            SDL_RenderDrawLine(r_, mid - w, start + row, mid + w, start + row);
        } else {
            SDL_RenderDrawLine(r_, start + row, mid - w, start + row, mid + w);
        }
    }
}

// Splits box into an upper and a lower arrow button. With an odd height, the lower one gets the
// extra pixel.
void Painter::DrawArrows(const SDL_Rect& box, bool usable) {
    DrawArrowButton({box.x, box.y, box.w, box.h / 2}, Pointing::Up, usable);
    DrawArrowButton({box.x, box.y + box.h / 2, box.w, box.h - box.h / 2}, Pointing::Down, usable);
}

// Draws a component, then its children, each clipped to its own box within its parent's clip. ox
// and oy are the parent's corner on the canvas.
void Painter::DrawComponent(const Component& c, int ox, int oy, const SDL_Rect& parentClip) {
    if (!c.visible || c.kind() == Kind::Timer || c.kind() == Kind::MediaPlayer) return;
    // A topOnly component is skipped whenever the application reports its owner as Below.
    if (c.topOnly && App().Below(c.Owner())) return;
    SDL_Rect box{ox + c.left, oy + c.top, c.width, c.height};
    SDL_Rect clip = Intersect(parentClip, box);
    // A component wholly outside the parent's clip is skipped, and so are all its children.
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(r_, &clip);
    const Font& font = c.font;
    const Color textColor = c.Usable() ? font.color : kDisabledText;
    switch (c.kind()) {
        case Kind::Label: {
            const auto& l = static_cast<const Label&>(c);
            // A transparent label leaves the parent's pixels as they are and only draws its text.
            if (!l.transparent) Fill(box, c.color);
            DrawText(c.caption, font, box, l.alignment, l.wordWrap, l.centerVertically, textColor);
            break;
        }
        case Kind::Image: {
            const auto& i = static_cast<const Image&>(c);
            if (!i.picture.empty())
                DrawPicture(i.picture, box, i.stretch, i.center, i.transparent, i.proportional);
            break;
        }
        case Kind::SpeedButton:
        case Kind::Button:
            DrawButton(c, box);
            break;
        case Kind::Panel: {
            const auto& p = static_cast<const Panel&>(c);
            if (!p.transparent) Fill(box, c.color);
            if (p.bevel == Bevel::Raised || p.bevel == Bevel::Lowered) {
                // The bevel edges are the border colour 60 lighter and 60 darker. The light edge
                // runs along the top and left for Raised; Lowered swaps the two edges.
                Color light = Lighter(p.borderColor, 60), dark = Darker(p.borderColor, 60);
                if (p.bevel == Bevel::Lowered) std::swap(light, dark);
                SDL_SetRenderDrawColor(r_, light.r, light.g, light.b, 255);
                SDL_RenderDrawLine(r_, box.x, box.y, box.x + box.w - 1, box.y);
                SDL_RenderDrawLine(r_, box.x, box.y, box.x, box.y + box.h - 1);
                SDL_SetRenderDrawColor(r_, dark.r, dark.g, dark.b, 255);
                SDL_RenderDrawLine(r_, box.x, box.y + box.h - 1, box.x + box.w - 1,
                                   box.y + box.h - 1);
                SDL_RenderDrawLine(r_, box.x + box.w - 1, box.y, box.x + box.w - 1,
                                   box.y + box.h - 1);
            }
            DrawText(c.caption, font, box, Align::Center, true, true, textColor);
            break;
        }
        case Kind::Shape: {
            const auto& s = static_cast<const Shape&>(c);
            SDL_Rect b = box;
            if (s.shape == ShapeKind::Circle) {
                // A circle uses the largest square centred in the box: 100x60 gives a 60x60 square
                // shifted 20 pixels right.
                int d = std::min(b.w, b.h);
                b = SDL_Rect{b.x + (b.w - d) / 2, b.y + (b.h - d) / 2, d, d};
            }
            if (s.shape == ShapeKind::Line || s.shape == ShapeKind::RisingLine) {
                // Lines use only the pen and leave the shape at once.
                DrawLine(b, s.shape == ShapeKind::RisingLine, s.penColor, s.penWidth);
                break;
            }
            if (s.shape == ShapeKind::Circle || s.shape == ShapeKind::Ellipse) {
                if (!s.brushClear) FillEllipse(b, s.brushColor);
                // For ellipses, penWidth only decides whether the outline is drawn.
                if (s.penWidth > 0) FrameEllipse(b, s.penColor);
            } else {
                if (!s.brushClear) Fill(b, s.brushColor);
                if (s.penWidth > 0) Frame(b, s.penColor, s.penWidth);
            }
            break;
        }
        case Kind::GroupBox: {
            int w = 0, h = 0;
            // The caption, or a space when it is empty so that a line height still comes back, is
            // rendered here only to measure it. The frame's top line then runs through the middle
            // of the text height.
            TextTexture(c.caption.empty() ? " " : c.caption, font, textColor, w, h);
            SDL_Rect frame{box.x, box.y + h / 2, box.w, box.h - h / 2};
            Frame(frame, kButtonEdge);
            if (!c.caption.empty()) {
                // A patch of the component colour, 3 pixels wider than the text on each side,
                // hides the frame line behind the caption.
                SDL_Rect label{box.x + 8, box.y, w + 6, h};
                Fill(label, c.color);
                DrawText(c.caption, font, SDL_Rect{box.x + 11, box.y, w, h}, Align::Left, false,
                         false, textColor);
            }
            break;
        }
        case Kind::CheckBox:
        case Kind::RadioButton: {
            // A CheckBox holds its state in a field, while a RadioButton's state comes from
            // Checked().
            const bool on = c.kind() == Kind::CheckBox
                                ? static_cast<const CheckBox&>(c).checked
                                : static_cast<const RadioButton&>(c).Checked();
            // The 13-pixel mark is centred vertically one pixel in. The caption starts at 19,
            // which leaves 5 pixels after the mark.
            SDL_Rect mark{box.x + 1, box.y + (box.h - 13) / 2, 13, 13};
            if (c.kind() == Kind::CheckBox) {
                Fill(mark, kTrack);
                Frame(mark, kButtonEdge);
                if (on) Fill(SDL_Rect{mark.x + 3, mark.y + 3, 7, 7}, kButtonHover);
            } else {
                FillEllipse(mark, kTrack);
                FrameEllipse(mark, kButtonEdge);
                if (on) FillEllipse(SDL_Rect{mark.x + 3, mark.y + 3, 7, 7}, kButtonHover);
            }
            DrawText(c.caption, font, SDL_Rect{box.x + 19, box.y, box.w - 19, box.h}, Align::Left,
                     true, true, textColor);
            break;
        }
        case Kind::Edit:
        case Kind::SpinEdit: {
            const auto& e = static_cast<const Edit&>(c);
            // The edit counts as focused only when its form's focused component is this one, it is
            // not read-only and it is usable.
            const bool focused = c.Owner().focused == &c && !e.readOnly && c.Usable();
            Fill(box, c.color);
            Frame(box, focused ? kButtonHover : kButtonEdge);
            // A SpinEdit keeps the right 16 pixels for its up and down arrows.
            const int arrows = c.kind() == Kind::SpinEdit ? 16 : 0;
            SDL_Rect area{box.x + Edit::kMargin, box.y, e.TextAreaWidth(), box.h};
            // The text is clipped to the area inside the margin as well as to the component's
            // clip. The wider clip is set again before the arrows are drawn.
            SDL_Rect textClip = Intersect(clip, area);
            SDL_RenderSetClipRect(r_, &textClip);
            // A long text slides left under the clip, so its end and the caret stay in view.
            DrawText(e.Text(), font,
                     SDL_Rect{area.x - e.ScrollOffset(), box.y, area.w + e.ScrollOffset(), box.h},
                     Align::Left, false, true, textColor);
            if (focused && App().CaretVisible()) {
                TTF_Font* f = OpenFont(font);
                // The caret is as tall as the font, or the box height less 6 when the font does
                // not open, and is centred vertically.
                const int lh = f ? TTF_FontHeight(f) : box.h - 6;
                Fill(SDL_Rect{box.x + e.CaretX(), box.y + (box.h - lh) / 2, 1, lh}, textColor);
            }
            SDL_RenderSetClipRect(r_, &clip);
            if (arrows) DrawArrows(SDL_Rect{box.x + box.w - arrows, box.y, arrows, box.h}, true);
            break;
        }
        case Kind::ListBox: {
            const auto& l = static_cast<const ListBox&>(c);
            Fill(box, c.color);
            Frame(box, kButtonEdge);
            const int ih = l.ItemHeight();
            // Rows start at topIndex, 2 pixels inside the frame. They stop after the last item or
            // once a row would start below the box, and the clip cuts a partly shown last row.
            for (int row = l.topIndex, y = box.y + 2;
                 row < static_cast<int>(l.items.size()) && y < box.y + box.h; ++row, y += ih) {
                SDL_Rect line{box.x + 2, y, l.RowWidth(), ih};
                Color fg = textColor;
                // The selected row gets its own background and text colour.
                if (row == l.ItemIndex()) {
                    Fill(line, l.selectedColor);
                    fg = l.selectedTextColor;
                }
                DrawText(l.items[static_cast<size_t>(row)], font,
                         SDL_Rect{line.x + 2, line.y, line.w - 4, line.h}, Align::Left, false, true,
                         fg);
            }
            DrawBoxBar(l, box);
            break;
        }
        case Kind::ComboBox: {
            const auto& cb = static_cast<const ComboBox&>(c);
            Fill(box, c.color);
            Frame(box, kButtonEdge);
            DrawText(cb.ShownText(), font, SDL_Rect{box.x + 4, box.y, box.w - 22, box.h},
                     Align::Left, false, true, textColor);
            // The drop button fills the right 18 pixels, inset one pixel from the frame. The text
            // stops 22 pixels short of the right edge to stay clear of it.
            SDL_Rect arrow{box.x + box.w - 18, box.y + 1, 17, box.h - 2};
            Fill(arrow, c.Usable() ? kThumb : kTrack);
            // The drop button says what it does: a list opens below.
            DrawTriangle(arrow, Pointing::Down, std::max(2, std::min(arrow.w - 5, arrow.h - 5) / 2),
                         c.Usable() ? colors::White : kDisabledText);
            break;
        }
        case Kind::Memo: {
            const auto& m = static_cast<const Memo&>(c);
            Fill(box, c.color);
            Frame(box, kButtonEdge);
            // Lines are narrowed by the bar's width so they do not run under the bar.
            const int bar = m.BarRect().w;
            const std::vector<std::string>& lines = m.WrappedLines();
            const int lh = m.LineHeight();
            // topLine is clamped to the valid range, so an out-of-range value still shows lines.
            const int first = std::clamp(m.topLine, 0, m.MaxTopLine());
            for (int i = first, y = box.y + 2;
                 i < static_cast<int>(lines.size()) && y < box.y + box.h; ++i, y += lh)
                DrawText(lines[static_cast<size_t>(i)], font,
                         SDL_Rect{box.x + 4, y, box.w - 8 - bar, lh}, Align::Left, false, false,
                         textColor);
            // A text that fits shows the bar greyed, without a thumb.
            DrawBoxBar(m, box);
            break;
        }
        case Kind::ProgressBar: {
            const auto& p = static_cast<const ProgressBar&>(c);
            Fill(box, kTrack);
            // The bar's length is the inner length shared out by position. Example: an inner width
            // of 98 and position 30 in 0..60 give 98 * 30 / 60 = 49.
            SDL_Rect bar =
                p.vertical ? SDL_Rect{box.x + 1, 0, box.w - 2,
                                      Share(box.h - 2, p.Position(), p.Min(), p.Max())}
                           : SDL_Rect{box.x + 1, box.y + 1,
                                      Share(box.w - 2, p.Position(), p.Min(), p.Max()), box.h - 2};
            // A vertical bar fills upward from the bottom, so its top is set only once its height
            // is known.
            if (p.vertical) bar.y = box.y + box.h - 1 - bar.h;
            Fill(bar, p.barColor);
            // The frame is drawn after the bar, so the bar never covers it.
            Frame(box, kButtonEdge);
            break;
        }
        case Kind::ScrollBar:
            DrawScrollBar(static_cast<const ScrollBar&>(c).Track(), box, c.Usable());
            break;
        case Kind::UpDown:
            DrawArrows(box, c.Usable());
            break;
        // These kinds have already returned at the top and are listed so the switch names every
        // kind.
        case Kind::Timer:
        case Kind::MediaPlayer:
            break;
    }
    // Children are drawn after the parent, on top of it. The parent's box is their origin and its
    // clip their limit.
    for (const Component* child : c.Children()) DrawComponent(*child, box.x, box.y, clip);
    // Restores the parent's clip, so the parent's later children are clipped by it again.
    SDL_RenderSetClipRect(r_, &parentClip);
}

// Draws a whole form at its origin, clipped to the form's own size.
void Painter::DrawForm(const Form& form, int ox, int oy) {
    DrawFormIn(form, ox, oy, SDL_Rect{ox, oy, form.width, form.height});
}

// Draws the part of a form inside area: its background, its root components, then any open
// drop-down list on top.
void Painter::DrawFormIn(const Form& form, int ox, int oy, const SDL_Rect& area) {
    SDL_Rect whole = Intersect(SDL_Rect{ox, oy, form.width, form.height}, area);
    if (whole.w <= 0 || whole.h <= 0) return;
    SDL_RenderSetClipRect(r_, &whole);
    Fill(whole, form.color);
    for (const Component* c : form.Roots()) DrawComponent(*c, ox, oy, whole);
    // An open drop-down list lies over everything else on its screen.
    if (const ComboBox* cb = Application::OpenList(form)) {
        // DropRect is relative to the form, so it is shifted by ox and oy.
        Rect d = cb->DropRect();
        SDL_Rect box{ox + d.x, oy + d.y, d.w, d.h};
        Fill(box, cb->color);
        Frame(box, kButtonEdge);
        const int ih = cb->RowHeight();
        const Rect bar = cb->ListBarRect();
        // ListRows rows are drawn from listTop, each RowHeight high, starting 2 pixels inside the
        // frame and narrowed by the list's bar width.
        for (int i = cb->listTop; i < cb->listTop + cb->ListRows(); ++i) {
            SDL_Rect row{box.x + 2, box.y + 2 + (i - cb->listTop) * ih, box.w - 4 - bar.w, ih};
            const bool hot = i == cb->listHot;
            // The hot row is drawn as white text on navy.
            if (hot) Fill(row, colors::Navy);
            DrawText(cb->items[static_cast<size_t>(i)], cb->font,
                     SDL_Rect{row.x + 2, row.y, row.w - 4, ih}, Align::Left, false, true,
                     hot ? colors::White : cb->font.color);
        }
        if (bar.w > 0)
            DrawScrollBar(cb->ListTrack(), SDL_Rect{ox + bar.x, oy + bar.y, bar.w, bar.h},
                          cb->Usable());
    }
    // Clipping is turned off at the end, so whatever is drawn next is not clipped.
    SDL_RenderSetClipRect(r_, nullptr);
}

// Redraws the whole canvas: black first, then each visible form of the modal stack in order, so
// later forms cover earlier ones, and a shown hint last.
void Painter::DrawStack() {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    for (const Form* f : App().ModalStack())
        if (f->Visible()) DrawForm(*f, f->OriginX(), f->OriginY());
    if (auto hint = App().HintShown()) DrawHint(*hint);
}

// Redraws only the listed rectangles, each the way a full redraw would have drawn it, so a partial
// update matches a complete one.
void Painter::DrawAreas(const std::vector<Rect>& areas) {
    // The hint is looked up once and serves all the areas.
    const auto hint = App().HintShown();
    for (const Rect& a : areas) {
        const SDL_Rect area{a.x, a.y, a.w, a.h};
        // Drawn afresh from the black below every screen, as a whole frame would.
        SDL_RenderSetClipRect(r_, &area);
        Fill(area, colors::Black);
        for (const Form* f : App().ModalStack())
            if (f->Visible()) DrawFormIn(*f, f->OriginX(), f->OriginY(), area);
        if (hint) {
            // DrawFormIn may switch clipping off when it ends, so the area's clip is set again
            // before the hint is drawn.
            SDL_RenderSetClipRect(r_, &area);
            DrawHint(*hint);
        }
        SDL_RenderSetClipRect(r_, nullptr);
    }
}

// Draws a filled, framed box with the text inset by the hint padding on every side, on one line
// and centred vertically.
void Painter::DrawHint(const ShownHint& hint) {
    const SDL_Rect box{hint.box.x, hint.box.y, hint.box.w, hint.box.h};
    Fill(box, kButtonBottom);
    Frame(box, kButtonEdge);
    const Font font = HintFont();
    DrawText(hint.text, font,
             SDL_Rect{box.x + kHintPadX, box.y + kHintPadY, box.w - 2 * kHintPadX,
                      box.h - 2 * kHintPadY},
             Align::Left, false, true, font.color);
}

}  // namespace ui
