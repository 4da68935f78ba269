// Draws the bundled sample library of scheme symbols.
//
// Usage: sample-pictures <folder>
//
// Writes one 32 x 32 24-bit BMP file per symbol and a Bmp.txt list with
// "<filename> <caption>" lines (Windows-1251, CR LF) into the folder.

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kSize = 32;
constexpr std::size_t kMaxNameLength = 20;
constexpr double kPi = 3.14159265358979323846;

struct Color {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    bool operator==(const Color &) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{220, 30, 30};
constexpr Color kYellow{255, 225, 40};
constexpr Color kBlue{30, 80, 200};
constexpr Color kGrey{110, 110, 110};

// A square picture; (0, 0) is the top left corner, y grows downwards.
class Picture {
public:
    Picture() { pixels_.fill(kWhite); }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < kSize && y < kSize; }

    // Points outside the picture are ignored, so shapes may run off the edge.
    void set(int x, int y, Color c) {
        if (contains(x, y))
            pixels_[index(x, y)] = c;
    }

    Color get(int x, int y) const { return pixels_[index(x, y)]; }

private:
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * kSize + x); }

    std::array<Color, kSize * kSize> pixels_;
};

// ---------------------------------------------------------------------------
// Raster helpers.

// Bresenham line; every pixel is drawn when gap is 0, otherwise runs of
// dash pixels alternate with runs of gap pixels.
void dashedLine(Picture &p, int x0, int y0, int x1, int y1, Color c, int dash, int gap) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (int step = 0;; ++step) {
        if (gap == 0 || step % (dash + gap) < dash)
            p.set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void line(Picture &p, int x0, int y0, int x1, int y1, Color c = kBlack) {
    dashedLine(p, x0, y0, x1, y1, c, 1, 0);
}

void fillRect(Picture &p, int x0, int y0, int x1, int y1, Color c = kBlack) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            p.set(x, y, c);
}

void rect(Picture &p, int x0, int y0, int x1, int y1, Color c = kBlack) {
    line(p, x0, y0, x1, y0, c);
    line(p, x1, y0, x1, y1, c);
    line(p, x1, y1, x0, y1, c);
    line(p, x0, y1, x0, y0, c);
}

// Midpoint circle, gives a clean closed outline for small radii.
void circle(Picture &p, int cx, int cy, int r, Color c = kBlack) {
    int x = r;
    int y = 0;
    int err = 1 - r;
    while (x >= y) {
        const std::array<std::pair<int, int>, 8> points{
            {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}}};
        for (const auto &[px, py] : points)
            p.set(cx + px, cy + py, c);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

// Arc of a circle between two angles in degrees, counter-clockwise with
// 0 pointing right and 90 pointing up, as in school geometry.
void arc(Picture &p, double cx, double cy, double r, double fromDeg, double toDeg,
         Color c = kBlack) {
    const double from = fromDeg * kPi / 180.0;
    const double to = toDeg * kPi / 180.0;
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) * r * 3.0)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        p.set(static_cast<int>(std::lround(cx + r * std::cos(a))),
              static_cast<int>(std::lround(cy - r * std::sin(a))), c);
    }
}

// Flood fill of the 4-connected area that has the colour of the start pixel.
void fill(Picture &p, int x, int y, Color c) {
    if (!p.contains(x, y))
        return;
    const Color old = p.get(x, y);
    if (old == c)
        return;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        if (!p.contains(px, py) || p.get(px, py) != old)
            continue;
        p.set(px, py, c);
        stack.insert(stack.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
    }
}

struct Point {
    double x;
    double y;
};

// Solid triangle: the outline is drawn first so thin triangles stay visible.
void fillTriangle(Picture &p, Point a, Point b, Point c, Color color = kBlack) {
    const auto ix = [](double v) { return static_cast<int>(std::lround(v)); };
    line(p, ix(a.x), ix(a.y), ix(b.x), ix(b.y), color);
    line(p, ix(b.x), ix(b.y), ix(c.x), ix(c.y), color);
    line(p, ix(c.x), ix(c.y), ix(a.x), ix(a.y), color);
    const auto side = [](Point from, Point to, double x, double y) {
        return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double s1 = side(a, b, x, y);
            const double s2 = side(b, c, x, y);
            const double s3 = side(c, a, x, y);
            const bool allPlus = s1 >= 0 && s2 >= 0 && s3 >= 0;
            const bool allMinus = s1 <= 0 && s2 <= 0 && s3 <= 0;
            if (allPlus || allMinus)
                p.set(x, y, color);
        }
    }
}

// Solid arrow head with its tip at (tipX, tipY), pointing away from (fromX, fromY).
void arrowHead(Picture &p, double tipX, double tipY, double fromX, double fromY, Color c = kBlack,
               double length = 4.0, double halfWidth = 2.2) {
    const double dx = tipX - fromX;
    const double dy = tipY - fromY;
    const double norm = std::hypot(dx, dy);
    const double ux = dx / norm;
    const double uy = dy / norm;
    const double baseX = tipX - ux * length;
    const double baseY = tipY - uy * length;
    fillTriangle(p, {tipX, tipY}, {baseX - uy * halfWidth, baseY + ux * halfWidth},
                 {baseX + uy * halfWidth, baseY - ux * halfWidth}, c);
}

// Arrow: a line from the start with an arrow head at the end.
void arrow(Picture &p, int x0, int y0, int x1, int y1, Color c = kBlack) {
    line(p, x0, y0, x1, y1, c);
    arrowHead(p, x1, y1, x0, y0, c);
}

// Arrow with a narrow head, for short arrows such as the light of an LED.
void smallArrow(Picture &p, int x0, int y0, int x1, int y1, Color c = kBlack) {
    line(p, x0, y0, x1, y1, c);
    arrowHead(p, x1, y1, x0, y0, c, 3.0, 1.5);
}

// ---------------------------------------------------------------------------
// Shared parts. Most two-pin symbols sit on the horizontal middle line.

constexpr int kMid = 15;

// Leads from the left edge to xLeft and from xRight to the right edge.
void leads(Picture &p, int xLeft, int xRight, int y = kMid) {
    line(p, 0, y, xLeft, y);
    line(p, xRight, y, kSize - 1, y);
}

void plus(Picture &p, int cx, int cy, Color c = kBlack) {
    line(p, cx - 2, cy, cx + 2, cy, c);
    line(p, cx, cy - 2, cx, cy + 2, c);
}

void minus(Picture &p, int cx, int cy, Color c = kBlack) {
    line(p, cx - 2, cy, cx + 2, cy, c);
}

// Diode body pointing right: a filled triangle and the cathode bar.
void diodeBody(Picture &p, Color body) {
    leads(p, 10, 22);
    line(p, 10, 8, 10, 22);
    line(p, 10, 8, 21, 15);
    line(p, 10, 22, 21, 15);
    fill(p, 13, 15, body);
    fillRect(p, 21, 8, 22, 22);
}

// Round body of a measuring instrument or a motor, with its two leads.
void roundBody(Picture &p) {
    leads(p, 5, 25);
    circle(p, 15, kMid, 10);
}

// Transistor base, circle and the collector and emitter legs.
// The legs run at 45 degrees so their arrow heads come out clean.
void transistorBody(Picture &p) {
    circle(p, 15, kMid, 11);
    line(p, 0, kMid, 10, kMid);
    fillRect(p, 11, 8, 12, 22);
    line(p, 12, 12, 19, 5);
    line(p, 19, 5, 19, 0);
    line(p, 12, 18, 19, 25);
    line(p, 19, 25, 19, kSize - 1);
}

// Gate inputs at y = 10 and y = 20, running from the left edge to x.
void gateInputs(Picture &p, int x) {
    line(p, 0, 10, x, 10);
    line(p, 0, 20, x, 20);
}

// Inverting output: a small circle after the body and a short output lead.
void gateBubble(Picture &p) {
    circle(p, 27, kMid, 2);
    line(p, 29, kMid, kSize - 1, kMid);
}

// AND body: flat back at x = 6 and a half circle front reaching x = 24.
void andBody(Picture &p) {
    gateInputs(p, 6);
    line(p, 6, 5, 6, 25);
    line(p, 6, 5, 14, 5);
    line(p, 6, 25, 14, 25);
    arc(p, 14, kMid, 10, -90, 90);
}

// Curved back of an OR gate, a part of a large circle centred left of the picture.
void orBack(Picture &p, double cx) {
    arc(p, cx, kMid, 16, -40, 40);
}

// OR shape without inputs: curved back and two arcs that meet at the tip (24, 15).
void orShape(Picture &p) {
    orBack(p, -8);
    line(p, 4, 5, 5, 5);
    line(p, 4, 25, 5, 25);
    // Both arcs are tangent to the top or bottom edge at x = 5 and pass the tip.
    arc(p, 5, 28.05, 23.05, 34.5, 90);
    arc(p, 5, 1.95, 23.05, -90, -34.5);
}

void orBody(Picture &p) {
    gateInputs(p, 7);
    orShape(p);
}

// ---------------------------------------------------------------------------
// Symbols, one function each.

void drawResistor(Picture &p) {
    leads(p, 7, 24);
    rect(p, 7, 11, 24, 19);
}

void drawPotentiometer(Picture &p) {
    drawResistor(p);
    arrow(p, 15, 1, 15, 9);
}

void drawCapacitor(Picture &p) {
    leads(p, 12, 19);
    fillRect(p, 12, 6, 13, 24);
    fillRect(p, 18, 6, 19, 24);
}

void drawElectrolyticCapacitor(Picture &p) {
    leads(p, 12, 19);
    fillRect(p, 12, 6, 13, 24);
    // The negative plate is curved; two shifted arcs give it a 2 pixel width.
    arc(p, 34, kMid, 16, 145, 215);
    arc(p, 35, kMid, 16, 145, 215);
    plus(p, 7, 8, kRed);
}

void drawInductor(Picture &p) {
    leads(p, 4, 28);
    for (int cx = 8; cx <= 24; cx += 8)
        arc(p, cx, kMid, 4, 0, 180);
}

void drawDiode(Picture &p) {
    diodeBody(p, kBlack);
}

void drawLed(Picture &p) {
    leads(p, 9, 20);
    line(p, 9, 9, 9, 21);
    line(p, 9, 9, 19, 15);
    line(p, 9, 21, 19, 15);
    fill(p, 12, 15, kRed);
    fillRect(p, 19, 9, 20, 21);
    // Light leaves the diode as two arrows.
    smallArrow(p, 15, 8, 21, 2, kRed);
    smallArrow(p, 21, 10, 27, 4, kRed);
}

void drawZener(Picture &p) {
    diodeBody(p, kBlack);
    // Bent ends of the cathode bar.
    line(p, 21, 8, 18, 5);
    line(p, 22, 22, 25, 25);
}

void drawNpn(Picture &p) {
    transistorBody(p);
    arrowHead(p, 17, 23, 12, 18, kBlack, 2.8, 2.8);
}

void drawPnp(Picture &p) {
    transistorBody(p);
    arrowHead(p, 14, 20, 19, 25, kBlack, 2.8, 2.8);
}

void drawLamp(Picture &p) {
    leads(p, 6, 24);
    circle(p, 15, kMid, 9);
    fill(p, 15, kMid, kYellow);
    line(p, 9, 9, 21, 21);
    line(p, 21, 9, 9, 21);
}

void drawSwitch(Picture &p) {
    constexpr int y = 19;
    leads(p, 8, 23, y);
    line(p, 8, y, 22, 9);
    // A short stop marks the open contact.
    line(p, 23, y - 3, 23, y);
}

void drawPushButton(Picture &p) {
    constexpr int y = 21;
    leads(p, 7, 24, y);
    line(p, 7, y, 7, y - 3);
    line(p, 24, y, 24, y - 3);
    line(p, 5, 14, 26, 14);
    dashedLine(p, 15, 13, 15, 7, kBlack, 2, 1);
    fillRect(p, 10, 3, 21, 6, kRed);
    rect(p, 10, 3, 21, 6);
}

void drawBattery(Picture &p) {
    leads(p, 8, 22);
    // Two cells: a long thin positive plate and a short thick negative one.
    line(p, 8, 6, 8, 24);
    fillRect(p, 11, 10, 12, 20);
    line(p, 12, kMid, 17, kMid);
    line(p, 17, 6, 17, 24);
    fillRect(p, 20, 10, 21, 20);
    plus(p, 4, 7, kRed);
    minus(p, 27, 7, kBlue);
}

void drawGround(Picture &p) {
    line(p, 15, 0, 15, 16);
    line(p, 5, 16, 25, 16);
    line(p, 9, 20, 21, 20);
    line(p, 13, 24, 17, 24);
}

void drawFuse(Picture &p) {
    rect(p, 7, 11, 24, 19);
    line(p, 0, kMid, kSize - 1, kMid);
}

void drawAnd(Picture &p) {
    andBody(p);
    line(p, 24, kMid, kSize - 1, kMid);
}

void drawNand(Picture &p) {
    andBody(p);
    gateBubble(p);
}

void drawOr(Picture &p) {
    orBody(p);
    line(p, 24, kMid, kSize - 1, kMid);
}

void drawNor(Picture &p) {
    orBody(p);
    gateBubble(p);
}

void drawXor(Picture &p) {
    // The inputs end at the extra back curve, leaving a gap before the body.
    gateInputs(p, 3);
    orShape(p);
    orBack(p, -11);
    line(p, 24, kMid, kSize - 1, kMid);
}

void drawNot(Picture &p) {
    line(p, 0, kMid, 7, kMid);
    line(p, 7, 6, 7, 24);
    line(p, 7, 6, 23, kMid);
    line(p, 7, 24, 23, kMid);
    circle(p, 26, kMid, 2);
    line(p, 28, kMid, kSize - 1, kMid);
}

void drawVoltmeter(Picture &p) {
    roundBody(p);
    line(p, 11, 10, 15, 20, kBlue);
    line(p, 19, 10, 15, 20, kBlue);
}

void drawAmmeter(Picture &p) {
    roundBody(p);
    line(p, 11, 20, 15, 10, kBlue);
    line(p, 19, 20, 15, 10, kBlue);
    line(p, 13, 16, 17, 16, kBlue);
}

void drawMotor(Picture &p) {
    roundBody(p);
    line(p, 11, 20, 11, 10);
    line(p, 11, 10, 15, 15);
    line(p, 15, 15, 19, 10);
    line(p, 19, 10, 19, 20);
}

void drawSpeaker(Picture &p) {
    line(p, 0, 13, 5, 13);
    line(p, 0, 17, 5, 17);
    rect(p, 6, 11, 11, 19);
    line(p, 11, 11, 18, 4);
    line(p, 18, 4, 18, 26);
    line(p, 18, 26, 11, 19);
    // Sound waves.
    arc(p, 18, kMid, 7, -45, 45, kGrey);
    arc(p, 18, kMid, 11, -40, 40, kGrey);
}

void drawRelay(Picture &p) {
    // Coil at the bottom.
    leads(p, 9, 22, 23);
    rect(p, 9, 19, 22, 27);
    // Contact at the top, moved by the coil through a dashed link.
    leads(p, 8, 23, 8);
    line(p, 8, 8, 22, 3);
    line(p, 23, 5, 23, 8);
    dashedLine(p, 15, 18, 15, 7, kBlack, 2, 1);
}

void drawAntenna(Picture &p) {
    line(p, 15, 2, 15, kSize - 1);
    line(p, 6, 2, 24, 2);
    line(p, 6, 2, 15, 13);
    line(p, 24, 2, 15, 13);
}

// ---------------------------------------------------------------------------
// The library: file name, caption (UTF-8 here, Windows-1251 on disk), drawing.

struct Sample {
    std::string_view file;
    std::string_view caption;
    void (*draw)(Picture &);
};

const std::array kSamples{
    Sample{"resistor.bmp", "Резистор", drawResistor},
    Sample{"pot.bmp", "Потенциометр", drawPotentiometer},
    Sample{"capacitor.bmp", "Конденсатор", drawCapacitor},
    Sample{"elcap.bmp", "Электролит", drawElectrolyticCapacitor},
    Sample{"inductor.bmp", "Катушка", drawInductor},
    Sample{"diode.bmp", "Диод", drawDiode},
    Sample{"led.bmp", "Светодиод", drawLed},
    Sample{"zener.bmp", "Стабилитрон", drawZener},
    Sample{"npn.bmp", "NPN transistor", drawNpn},
    Sample{"pnp.bmp", "PNP transistor", drawPnp},
    Sample{"lamp.bmp", "Лампа", drawLamp},
    Sample{"switch.bmp", "Ключ", drawSwitch},
    Sample{"button.bmp", "Кнопка", drawPushButton},
    Sample{"battery.bmp", "Батарея", drawBattery},
    Sample{"ground.bmp", "Земля", drawGround},
    Sample{"fuse.bmp", "Предохранитель", drawFuse},
    Sample{"and.bmp", "AND", drawAnd},
    Sample{"or.bmp", "OR", drawOr},
    Sample{"not.bmp", "NOT", drawNot},
    Sample{"nand.bmp", "NAND", drawNand},
    Sample{"nor.bmp", "NOR", drawNor},
    Sample{"xor.bmp", "XOR", drawXor},
    Sample{"voltmeter.bmp", "Вольтметр", drawVoltmeter},
    Sample{"ammeter.bmp", "Амперметр", drawAmmeter},
    Sample{"motor.bmp", "Двигатель", drawMotor},
    Sample{"speaker.bmp", "Динамик", drawSpeaker},
    Sample{"relay.bmp", "Реле", drawRelay},
    Sample{"antenna.bmp", "Антенна", drawAntenna},
};

// ---------------------------------------------------------------------------
// Windows-1251 conversion.

struct CodeRange {
    char32_t first;
    char32_t last;
    unsigned char firstByte;
};

// Cyrillic letters and where they live in Windows-1251.
constexpr std::array kCyrillic{
    CodeRange{0x0410, 0x044F, 0xC0}, // А..я
    CodeRange{0x0401, 0x0401, 0xA8}, // Ё
    CodeRange{0x0451, 0x0451, 0xB8}, // ё
};

char toCp1251(char32_t code) {
    if (code < 0x80)
        return static_cast<char>(code);
    for (const CodeRange &range : kCyrillic)
        if (code >= range.first && code <= range.last)
            return static_cast<char>(range.firstByte + (code - range.first));
    return '?';
}

// Decodes UTF-8 text with one and two byte sequences, which covers ASCII and Cyrillic.
std::string utf8ToCp1251(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += toCp1251(lead);
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[++i]);
            out += toCp1251(static_cast<char32_t>(((lead & 0x1F) << 6) | (next & 0x3F)));
        } else {
            out += '?';
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// BMP output.

void put16(std::vector<std::uint8_t> &out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// BITMAPFILEHEADER, BITMAPINFOHEADER and 24-bit rows stored bottom-up.
std::vector<std::uint8_t> encodeBmp(const Picture &p) {
    constexpr std::uint32_t rowBytes = (kSize * 3 + 3) / 4 * 4;
    constexpr std::uint32_t imageBytes = rowBytes * kSize;
    constexpr std::uint32_t headerBytes = 14 + 40;
    constexpr std::uint32_t pixelsPerMetre = 2835; // 72 dpi
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, headerBytes + imageBytes);
    put32(out, 0); // reserved
    put32(out, headerBytes);
    put32(out, 40);
    put32(out, kSize);
    put32(out, kSize); // positive height: bottom-up rows
    put16(out, 1);     // planes
    put16(out, 24);    // bits per pixel
    put32(out, 0);     // BI_RGB, no compression
    put32(out, imageBytes);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 0); // palette colours
    put32(out, 0); // important colours
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x) {
            const Color c = p.get(x, y);
            out.insert(out.end(), {c.b, c.g, c.r});
        }
        out.resize(out.size() + (rowBytes - kSize * 3), 0);
    }
    return out;
}

bool writeFile(const std::filesystem::path &path, const void *data, std::size_t size) {
    std::ofstream file(path, std::ios::binary);
    file.write(static_cast<const char *>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(file);
}

bool writeSample(const std::filesystem::path &folder, const Sample &sample) {
    Picture picture;
    sample.draw(picture);
    const std::vector<std::uint8_t> bmp = encodeBmp(picture);
    return writeFile(folder / sample.file, bmp.data(), bmp.size());
}

// The editor shows names and captions of up to 20 single-byte characters.
bool checkNames(const Sample &sample, const std::string &caption) {
    if (sample.file.size() <= kMaxNameLength && caption.size() <= kMaxNameLength)
        return true;
    std::cerr << "name too long: " << sample.file << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::cerr << "usage: sample-pictures <folder>\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "cannot create " << folder << ": " << error.message() << '\n';
        return 1;
    }
    std::string list;
    for (const Sample &sample : kSamples) {
        const std::string caption = utf8ToCp1251(sample.caption);
        if (!checkNames(sample, caption))
            return 1;
        if (!writeSample(folder, sample)) {
            std::cerr << "cannot write " << (folder / sample.file) << '\n';
            return 1;
        }
        list += std::string(sample.file) + ' ' + caption + "\r\n";
    }
    if (!writeFile(folder / "Bmp.txt", list.data(), list.size())) {
        std::cerr << "cannot write " << (folder / "Bmp.txt") << '\n';
        return 1;
    }
    std::cout << "wrote " << kSamples.size() << " pictures to " << folder << '\n';
    return 0;
}
