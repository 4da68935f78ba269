// The sample symbols, each drawn by one function with the figures of Pen.
#include "sample_symbols.h"

namespace samples {

namespace {

// ---------------------------------------------------------------------------
// Shared parts. Most two-pin symbols sit on the horizontal middle line.

constexpr int Mid = 15;

// Arrow: a line from the start with an arrow head at the end.
void arrow(Pen &p, int x0, int y0, int x1, int y1, platform::Color c = Black) {
    p.line(x0, y0, x1, y1, c);
    p.arrowHead({double(x1), double(y1)}, {double(x0), double(y0)}, c);
}

// Arrow with a narrow head, for short arrows such as the light of an LED.
void smallArrow(Pen &p, int x0, int y0, int x1, int y1, platform::Color c = Black) {
    p.line(x0, y0, x1, y1, c);
    p.arrowHead({double(x1), double(y1)}, {double(x0), double(y0)}, c, 3.0, 1.5);
}

// The outline of a diode's triangle: its back at x from top to bottom, its tip at (tip, Mid).
void triangleOutline(Pen &p, int x, int top, int bottom, int tip) {
    p.line(x, top, x, bottom);
    p.line(x, top, tip, Mid);
    p.line(x, bottom, tip, Mid);
}

// Leads from the left edge to xLeft and from xRight to the right edge.
void leads(Pen &p, int xLeft, int xRight, int y = Mid) {
    p.line(0, y, xLeft, y);
    p.line(xRight, y, Size - 1, y);
}

void plus(Pen &p, int cx, int cy, platform::Color c = Black) {
    p.line(cx - 2, cy, cx + 2, cy, c);
    p.line(cx, cy - 2, cx, cy + 2, c);
}

void minus(Pen &p, int cx, int cy, platform::Color c = Black) {
    p.line(cx - 2, cy, cx + 2, cy, c);
}

// Diode body pointing right: a filled triangle and the cathode bar.
void diodeBody(Pen &p, platform::Color body) {
    leads(p, 10, 22);
    p.triangle({10, 8}, {21, 15}, {10, 22}, body);
    triangleOutline(p, 10, 8, 22, 21);
    p.fillBox(21, 8, 22, 22);
}

// Round body of a measuring instrument or a motor, with its two leads.
void roundBody(Pen &p) {
    leads(p, 5, 25);
    p.circle(15, Mid, 10);
}

// Transistor base, circle and the collector and emitter legs.
// The legs run at 45 degrees so their arrow heads come out clean.
void transistorBody(Pen &p) {
    p.circle(15, Mid, 11);
    p.line(0, Mid, 10, Mid);
    p.fillBox(11, 8, 12, 22);
    p.line(12, 12, 19, 5);
    p.line(19, 5, 19, 0);
    p.line(12, 18, 19, 25);
    p.line(19, 25, 19, Size - 1);
}

// Gate inputs at y = 10 and y = 20, running from the left edge to x.
void gateInputs(Pen &p, int x) {
    p.line(0, 10, x, 10);
    p.line(0, 20, x, 20);
}

// Inverting output: a small circle after the body and a short output lead.
void gateBubble(Pen &p) {
    p.circle(27, Mid, 2);
    p.line(29, Mid, Size - 1, Mid);
}

// AND body: flat back at x = 6 and a half circle front reaching x = 24.
void andBody(Pen &p) {
    gateInputs(p, 6);
    p.line(6, 5, 6, 25);
    p.line(6, 5, 14, 5);
    p.line(6, 25, 14, 25);
    p.arc(14, Mid, 10, -90, 90);
}

// Curved back of an OR gate, a part of a large circle centred left of the picture.
void orBack(Pen &p, double cx) {
    p.arc(cx, Mid, 16, -40, 40);
}

// OR shape without inputs: curved back and two arcs that meet at the tip (24, 15).
void orShape(Pen &p) {
    orBack(p, -8);
    p.line(4, 5, 5, 5);
    p.line(4, 25, 5, 25);
    // Both arcs are tangent to the top or bottom edge at x = 5 and pass the tip.
    p.arc(5, 28.05, 23.05, 34.5, 90);
    p.arc(5, 1.95, 23.05, -90, -34.5);
}

void orBody(Pen &p) {
    gateInputs(p, 7);
    orShape(p);
}

// ---------------------------------------------------------------------------
// Symbols, one function each.

void drawResistor(Pen &p) {
    leads(p, 7, 24);
    p.box(7, 11, 24, 19);
}

void drawPotentiometer(Pen &p) {
    drawResistor(p);
    arrow(p, 15, 1, 15, 9);
}

void drawCapacitor(Pen &p) {
    leads(p, 12, 19);
    p.fillBox(12, 6, 13, 24);
    p.fillBox(18, 6, 19, 24);
}

void drawElectrolyticCapacitor(Pen &p) {
    leads(p, 12, 19);
    p.fillBox(12, 6, 13, 24);
    // The negative plate is curved; two shifted arcs give it a 2 pixel width.
    p.arc(34, Mid, 16, 145, 215);
    p.arc(35, Mid, 16, 145, 215);
    plus(p, 7, 8, Red);
}

void drawInductor(Pen &p) {
    leads(p, 4, 28);
    for (int cx = 8; cx <= 24; cx += 8)
        p.arc(cx, Mid, 4, 0, 180);
}

void drawDiode(Pen &p) {
    diodeBody(p, Black);
}

void drawLed(Pen &p) {
    leads(p, 9, 20);
    p.triangle({9, 9}, {19, 15}, {9, 21}, Red);
    triangleOutline(p, 9, 9, 21, 19);
    p.fillBox(19, 9, 20, 21);
    // Light leaves the diode as two arrows.
    smallArrow(p, 15, 8, 21, 2, Red);
    smallArrow(p, 21, 10, 27, 4, Red);
}

void drawZener(Pen &p) {
    diodeBody(p, Black);
    // Bent ends of the cathode bar.
    p.line(21, 8, 18, 5);
    p.line(22, 22, 25, 25);
}

void drawNpn(Pen &p) {
    transistorBody(p);
    p.arrowHead({17, 23}, {12, 18}, Black, 2.8, 2.8);
}

void drawPnp(Pen &p) {
    transistorBody(p);
    p.arrowHead({14, 20}, {19, 25}, Black, 2.8, 2.8);
}

void drawLamp(Pen &p) {
    leads(p, 6, 24);
    p.circle(15, Mid, 9, Yellow);
    p.line(9, 9, 21, 21);
    p.line(21, 9, 9, 21);
}

void drawSwitch(Pen &p) {
    constexpr int y = 19;
    leads(p, 8, 23, y);
    p.line(8, y, 22, 9);
    // A short stop marks the open contact.
    p.line(23, y - 3, 23, y);
}

void drawPushButton(Pen &p) {
    constexpr int y = 21;
    leads(p, 7, 24, y);
    p.line(7, y, 7, y - 3);
    p.line(24, y, 24, y - 3);
    p.line(5, 14, 26, 14);
    p.dashedColumn(15, 13, 7, 2, 1);
    p.box(10, 3, 21, 6, Red);
}

void drawBattery(Pen &p) {
    leads(p, 8, 22);
    // Two cells: a long thin positive plate and a short thick negative one.
    p.line(8, 6, 8, 24);
    p.fillBox(11, 10, 12, 20);
    p.line(12, Mid, 17, Mid);
    p.line(17, 6, 17, 24);
    p.fillBox(20, 10, 21, 20);
    plus(p, 4, 7, Red);
    minus(p, 27, 7, Blue);
}

void drawGround(Pen &p) {
    p.line(15, 0, 15, 16);
    p.line(5, 16, 25, 16);
    p.line(9, 20, 21, 20);
    p.line(13, 24, 17, 24);
}

void drawFuse(Pen &p) {
    p.box(7, 11, 24, 19);
    p.line(0, Mid, Size - 1, Mid);
}

void drawAnd(Pen &p) {
    andBody(p);
    p.line(24, Mid, Size - 1, Mid);
}

void drawNand(Pen &p) {
    andBody(p);
    gateBubble(p);
}

void drawOr(Pen &p) {
    orBody(p);
    p.line(24, Mid, Size - 1, Mid);
}

void drawNor(Pen &p) {
    orBody(p);
    gateBubble(p);
}

void drawXor(Pen &p) {
    // The inputs end at the extra back curve, leaving a gap before the body.
    gateInputs(p, 3);
    orShape(p);
    orBack(p, -11);
    p.line(24, Mid, Size - 1, Mid);
}

void drawNot(Pen &p) {
    p.line(0, Mid, 7, Mid);
    p.line(7, 6, 7, 24);
    p.line(7, 6, 23, Mid);
    p.line(7, 24, 23, Mid);
    p.circle(26, Mid, 2);
    p.line(28, Mid, Size - 1, Mid);
}

void drawVoltmeter(Pen &p) {
    roundBody(p);
    p.line(11, 10, 15, 20, Blue);
    p.line(19, 10, 15, 20, Blue);
}

void drawAmmeter(Pen &p) {
    roundBody(p);
    p.line(11, 20, 15, 10, Blue);
    p.line(19, 20, 15, 10, Blue);
    p.line(13, 16, 17, 16, Blue);
}

void drawMotor(Pen &p) {
    roundBody(p);
    p.line(11, 20, 11, 10);
    p.line(11, 10, 15, 15);
    p.line(15, 15, 19, 10);
    p.line(19, 10, 19, 20);
}

void drawSpeaker(Pen &p) {
    p.line(0, 13, 5, 13);
    p.line(0, 17, 5, 17);
    p.box(6, 11, 11, 19);
    p.line(11, 11, 18, 4);
    p.line(18, 4, 18, 26);
    p.line(18, 26, 11, 19);
    // Sound waves.
    p.arc(18, Mid, 7, -45, 45, Grey);
    p.arc(18, Mid, 11, -40, 40, Grey);
}

void drawRelay(Pen &p) {
    // Coil at the bottom.
    leads(p, 9, 22, 23);
    p.box(9, 19, 22, 27);
    // Contact at the top, moved by the coil through a dashed link.
    leads(p, 8, 23, 8);
    p.line(8, 8, 22, 3);
    p.line(23, 5, 23, 8);
    p.dashedColumn(15, 18, 7, 2, 1);
}

void drawAntenna(Pen &p) {
    p.line(15, 2, 15, Size - 1);
    p.line(6, 2, 24, 2);
    p.line(6, 2, 15, 13);
    p.line(24, 2, 15, 13);
}

} // namespace

const std::array<Sample, 28> Library{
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

} // namespace samples
