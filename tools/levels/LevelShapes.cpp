/*
 * Draws pixel figures by evaluating a small formula at the centre of each grid cell, then reduces
 * the result to one connected, tightly cropped mask. The figure functions are plain predicates
 * reached through the table in LevelShapes::All, which Named searches by text. Most of them call
 * At first to turn a cell into coordinates that do not depend on the grid size, so one formula
 * serves coarse and fine grids alike. Rasterise runs the chosen predicate over the grid,
 * flood-fills the parts and copies out the largest. No state is kept apart from the constant
 * table.
 */
#include "LevelShapes.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace levels {

namespace {

// Cell centre in [-1, 1] on both axes, y up.
struct P {
    // X and Y suit shapes mirrored about the centre; u and v are the same position in 0 to 1,
    // handy for heights measured from the bottom edge.
    double X;
    double Y;
    double u;
    double v;
};
// The half-cell offset samples centres, so mirrored columns get opposite X. With w = 5, x = 0
// gives u = 0.1 and X = -0.8, x = 2 gives X = 0, and x = 4 gives X = 0.8.
P At(int x, int y, int w, int h) {
    const double u = (x + 0.5) / w;
    const double v = (y + 0.5) / h;
    return P{2 * u - 1, 2 * v - 1, u, v};
}

bool Square(int, int, int, int) { return true; }
bool Diamond(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return std::fabs(p.X) + std::fabs(p.Y) <= 1.1;
}
// On a 5 x 5 grid the corners give 0.64 + 0.64 = 1.28 and drop out, while their neighbours give
// 0.64 + 0.16 = 0.8 and stay.
bool Disc(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return p.X * p.X + p.Y * p.Y <= 1.12;
}
bool Heart(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    const double a = p.X * 1.2;
    const double b = p.Y * 1.3 + 0.25;
    // The implicit heart curve (a² + b² - 1)³ - a²b³ <= 0. The factors above shrink the figure to
    // fit the grid and the added 0.25 moves it down.
    const double s = a * a + b * b - 1;
    return s * s * s - a * a * b * b * b <= 0;
}
bool Plus(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return std::fabs(p.X) < 0.4 || std::fabs(p.Y) < 0.4;
}
bool Ring(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    const double r = p.X * p.X + p.Y * p.Y;
    return r <= 1.12 && r >= 0.2;
}
bool Pyramid(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return std::fabs(p.X) <= (1 - p.v) + 0.2;
}
bool Arrow(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    // Head and shaft overlap between v = 0.45 and 0.5, so no row falls between the two tests and
    // splits the figure.
    return (p.v > 0.45 && std::fabs(p.X) <= (1 - p.v) * 2 + 0.1) || (p.v <= 0.5 && std::fabs(p.X) < 0.4);
}
bool House(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    // The lower limit leaves a sill under the door when a row centre lies at or below 0.08: with h
    // = 7 the bottom row is at 0.071 and stays solid, with h = 6 it is at 0.083 and the door
    // reaches the ground.
    if (p.v < 0.3 && std::fabs(p.X) < 0.2 && p.v > 0.08) {
        return false;  // the door
    }
    // The roof starts at full width, 1.05 at v = 0.6, and narrows to 0.3 at v = 0.9.
    return p.v < 0.6 || std::fabs(p.X) <= (1 - p.v) / 0.4 + 0.05;
}
bool Tree(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return (p.v > 0.22 && std::fabs(p.X) <= (1 - p.v) * 1.35 + 0.1) || (p.v <= 0.3 && std::fabs(p.X) < 0.3);
}
bool Hourglass(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return std::fabs(p.X) <= std::fabs(p.Y) * 0.9 + 0.25;
}
bool Mushroom(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    // Maps v from 0.45..1 to 0..1, which makes the cap the upper half of an ellipse resting on the
    // stem.
    const double cy = (p.v - 0.45) / 0.55;
    return (p.v > 0.45 && p.X * p.X + cy * cy <= 1.08) || (p.v <= 0.5 && std::fabs(p.X) < 0.38);
}
bool Fish(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    const double bx = (p.X - 0.2) / 0.8;
    const double by = p.Y / 0.75;
    // Tested before the body, because the body ellipse covers this spot and would otherwise fill
    // the eye.
    if ((p.X - 0.55) * (p.X - 0.55) + (p.Y - 0.2) * (p.Y - 0.2) < 0.02) {
        return false;  // the eye
    }
    return bx * bx + by * by <= 1.05 || (p.X < -0.45 && std::fabs(p.Y) <= (-p.X - 0.45) * 1.6 + 0.15);
}
bool Ghost(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    // The nested absolute values fold both eyes into one test: |X| between 0.25 and 0.55.
    if (p.v > 0.55 && p.v < 0.75 && std::fabs(std::fabs(p.X) - 0.4) < 0.15) {
        return false;  // the eyes
    }
    // Uses cell indexes rather than scaled coordinates, so the notches stay one cell wide on any
    // grid.
    if (y == 0 && x % 2 == 1) {
        return false;  // the wavy hem
    }
    const double cy = (p.Y - 0.2) / 0.8;
    return p.Y < 0.2 || p.X * p.X + cy * cy <= 1.1;
}
bool Star(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    // A five-pointed star, one point up: inside when the polar radius is below the star's outline.
    const double pi = 3.14159265358979;
    // The arguments are swapped from the usual order so that angle 0 points up, where the first
    // tip belongs.
    const double angle = std::atan2(p.X, p.Y);
    // Adding a full turn keeps the fmod operand positive, and the 36-degree shift centres each
    // sector on a tip. An angle of 72 degrees becomes 468, leaves 36 and ends as 0, a tip; 36
    // degrees ends at the sector edge, a notch with radius 0.5.
    const double sector = std::fmod(angle + 2 * pi + pi / 5, 2 * pi / 5) - pi / 5;  // -36..36 degrees
    const double t = std::fabs(sector) / (pi / 5);
    const double outline = 1.05 * (1 - t) + 0.5 * t;
    return std::sqrt(p.X * p.X + p.Y * p.Y) <= outline;
}
bool LetterT(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return p.v > 0.68 || std::fabs(p.X) < 0.35;
}
bool LetterU(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return !(p.v > 0.38 && std::fabs(p.X) < 0.42);
}
bool LetterH(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return std::fabs(p.X) > 0.45 || std::fabs(p.Y) < 0.25;
}
bool Crescent(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    const double dx = p.X - 0.5;
    const double dy = p.Y - 0.15;
    return p.X * p.X + p.Y * p.Y <= 1.1 && dx * dx + dy * dy > 0.6;
}
bool Cat(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    const double fy = (p.Y + 0.2) / 0.8;
    if (p.X * p.X + fy * fy <= 1.05) {
        return !(std::fabs(p.Y + 0.05) < 0.12 && std::fabs(std::fabs(p.X) - 0.4) < 0.12);  // eyes
    }
    // The ears.
    return p.Y > 0.4 && std::fabs(p.X) > 0.3 && std::fabs(p.X) <= 0.3 + (1 - p.Y) * 1.2 && std::fabs(p.X) < 0.95;
}
bool Window(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    const double ax = std::fabs(p.X);
    const double ay = std::fabs(p.Y);
    // Both axes must lie in the pane range for a cell to be cut, so the outer frame and the
    // central cross remain.
    return !(ax > 0.22 && ax < 0.75 && ay > 0.22 && ay < 0.75);
}
bool Rocket(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    if (p.v > 0.7) {
        return std::fabs(p.X) <= (1 - p.v) * 1.6 + 0.05;
    }
    if (p.v < 0.35) {
        // The second test makes the fins, which stick out beyond the body below v = 0.3; at v =
        // 0.1 they reach 0.8.
        return std::fabs(p.X) < 0.4 || std::fabs(p.X) <= 1 - p.v * 2.0;
    }
    return std::fabs(p.X) < 0.45;
}
bool Stairs(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    // Works in quarters of the grid: the leftmost quarter is filled two quarters high, the next
    // three, and the remaining two to the top.
    return std::floor(p.u * 4) + 1 >= std::floor(p.v * 4);
}
bool Butterfly(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return std::fabs(p.Y) <= std::fabs(p.X) * 1.1 + 0.2 && std::fabs(p.X) <= 1.0;
}
bool Checker(int x, int y, int, int) { return !(x % 3 == 1 && y % 3 == 1); }
bool Wave(int x, int y, int w, int h) {
    const P p = At(x, y, w, h);
    return std::fabs(p.Y - 0.45 * std::sin(p.X * 3.14159265358979)) < 0.55;
}

}  // namespace

const std::vector<LevelShapes::Shape>& LevelShapes::All() {
    // Built on the first call and kept until the program ends, so references handed out by All and
    // Named stay valid.
    static const std::vector<Shape> shapes = {
        {"square", Square},    {"diamond", Diamond},  {"disc", Disc},           {"heart", Heart},
        {"plus", Plus},        {"ring", Ring},        {"pyramid", Pyramid},     {"arrow", Arrow},
        {"house", House},      {"tree", Tree},        {"hourglass", Hourglass}, {"mushroom", Mushroom},
        {"fish", Fish},        {"ghost", Ghost},      {"star", Star},           {"letter-t", LetterT},
        {"letter-u", LetterU}, {"letter-h", LetterH}, {"crescent", Crescent},   {"cat", Cat},
        {"window", Window},    {"rocket", Rocket},    {"stairs", Stairs},       {"butterfly", Butterfly},
        {"checker", Checker},  {"wave", Wave},
    };
    return shapes;
}

const LevelShapes::Shape& LevelShapes::Named(const std::string& name) {
    for (const Shape& s : All()) {
        if (name == s.name) {
            return s;
        }
    }
    throw std::out_of_range("no figure named " + name);
}

std::vector<bool> LevelShapes::Rasterise(const Shape& shape, int w, int h, int& width, int& height) {
    // -1 marks a cell that is outside the figure or not reached yet; other values number the
    // connected parts.
    std::vector<int> label(static_cast<std::size_t>(w * h), -1);
    std::vector<bool> in(static_cast<std::size_t>(w * h), false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            in[static_cast<std::size_t>(y * w + x)] = shape.inside(x, y, w, h);
        }
    }
    // Keep the largest 4-connected part, so the board is one connected figure.
    int bestLabel = -1;
    int bestSize = 0;
    int next = 0;
    std::vector<int> stack;
    for (int i = 0; i < w * h; ++i) {
        if (!in[static_cast<std::size_t>(i)] || label[static_cast<std::size_t>(i)] >= 0) {
            continue;
        }
        int size = 0;
        stack.assign(1, i);
        // Labelled when pushed, not when popped, so a cell enters the stack once and is counted
        // once in size.
        label[static_cast<std::size_t>(i)] = next;
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            ++size;
            const int cx = c % w;
            const int cy = c / w;
            const int nb[4][2] = {{cx, cy + 1}, {cx + 1, cy}, {cx, cy - 1}, {cx - 1, cy}};
            for (const auto& n : nb) {
                // Must come before the index is formed: column -1 would otherwise land on the last
                // cell of the row below.
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) {
                    continue;
                }
                const int j = n[1] * w + n[0];
                if (in[static_cast<std::size_t>(j)] && label[static_cast<std::size_t>(j)] < 0) {
                    label[static_cast<std::size_t>(j)] = next;
                    stack.push_back(j);
                }
            }
        }
        // The strict comparison keeps the first part found, scanning up from the bottom row, when
        // sizes tie.
        if (size > bestSize) {
            bestSize = size;
            bestLabel = next;
        }
        ++next;
    }
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int i = 0; i < w * h; ++i) {
        // With no cell inside, bestLabel is still -1 and equals the label of outside cells; the
        // second test stops those from counting as the figure.
        if (label[static_cast<std::size_t>(i)] == bestLabel && bestLabel >= 0) {
            minX = std::min(minX, i % w);
            maxX = std::max(maxX, i % w);
            minY = std::min(minY, i / w);
            maxY = std::max(maxY, i / w);
        }
    }
    if (maxX < 0) {
        width = height = 0;
        return {};
    }
    width = maxX - minX + 1;
    height = maxY - minY + 1;
    std::vector<bool> out(static_cast<std::size_t>(width * height), false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Compares labels rather than membership, so smaller parts that happen to lie within
            // the crop box are left out.
            out[static_cast<std::size_t>(y * width + x)] =
                label[static_cast<std::size_t>((y + minY) * w + x + minX)] == bestLabel;
        }
    }
    return out;
}

}  // namespace levels
