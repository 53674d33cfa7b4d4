/*
 * Implements the small value types, their comma-separated text forms and the functions that create
 * them. Where a type has both ToString and FromString, the two walk the same fields in the same
 * order, so a field added to one needs the same place in the other. A text with too few pieces
 * leaves the remaining fields as they were. The moving value is driven by repeated Update calls,
 * each taking it toward its target.
 */
#include "App/values/Dim.h"

#include "App/base/Convert.h"
#include "App/formats/TextHelpers.h"
#include "App/values/Pulsar.h"
#include "platform/Draw.h"
#include "platform/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Assigns the pieces in order; a field without a piece keeps its value.
class PieceReader {
public:
    explicit PieceReader(std::string_view text) : pieces_(SplitByCharToArray(text, ',')) {}
    // The index moves on even when the piece is missing, so each call stands for one fixed place:
    // "1,2" read into four fields sets the first two and leaves the others.
    void Float(float& field) {
        if (next_ < pieces_.size()) field = StrToFloat(pieces_[next_]);
        ++next_;
    }
    void Int(int& field) {
        if (next_ < pieces_.size()) field = StrToInt(pieces_[next_]);
        ++next_;
    }

private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
};

} // namespace

// Casting NaN or an out-of-range double to int is undefined in C++, so those cases return before
// the cast. The fraction is dropped toward zero: 3.9 gives 3 and -3.9 gives -3.
int TruncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// ---- TDim

std::string TDim::ToString() const {
    // cx, cy and o have no place in the text, so a round trip loses them.
    return JoinList({FloatToStr(x), FloatToStr(y), FloatToStr(w), FloatToStr(h), FloatToStr(x1),
                     FloatToStr(y1), FloatToStr(x2), FloatToStr(y2), FloatToStr(position), IntToStr(isBezier),
                     IntToStr(isSplaszczenie)},
                    ",");
}

DimRef TDim::Copy() const {
    return NewDim(x, y, w, h, position);
}

void TDim::SetDataFromOtherDim(const TDim& other) {
    x = other.x;
    y = other.y;
    w = other.w;
    h = other.h;
    x1 = other.x1;
    y1 = other.y1;
    x2 = other.x2;
    y2 = other.y2;
    position = other.position;
    isBezier = other.isBezier;
}

void TDim::SetData(const float nx, const float ny, const float nw, const float nh) {
    x = nx;
    y = ny;
    w = nw;
    h = nh;
}

void TDim::DrawDimRect() {
    // This overwrites x1 to y2, so a curve segment drawn this way has its control points replaced
    // by the corners.
    CountCorners();
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {1, 1};
    pen.rotation = 0;
    // With no width and no height the four lines would have no length, so a 1 by 1 square marks
    // the point.
    if (w == 0 && h == 0) {
        plat::FillRect(x1, y1, 1, 1);
        return;
    }
    plat::DrawLine(x1, y1, x2, y1);
    plat::DrawLine(x2, y1, x2, y2);
    plat::DrawLine(x2, y2, x1, y2);
    plat::DrawLine(x1, y2, x1, y1);
}

void TDim::CountCorners() {
    x1 = x;
    y1 = y;
    x2 = x + w;
    y2 = y + h;
}

void TDim::FromString(const std::string_view text) {
    PieceReader in(text);
    in.Float(x);
    in.Float(y);
    in.Float(w);
    in.Float(h);
    in.Float(x1);
    in.Float(y1);
    in.Float(x2);
    in.Float(y2);
    in.Float(position);
    in.Int(isBezier);
    in.Int(isSplaszczenie);
}

// ---- TRGB

std::string TRGB::ToString() const {
    return JoinList({IntToStr(r), IntToStr(g), IntToStr(b), FloatToStr(a), FloatToStr(position)}, ",");
}

RGBRef TRGB::GetClose(const int spread) const {
    // -INT_MIN does not exist; the widest spread covers the same range.
    const int n = spread == INT_MIN ? INT_MAX : spread;
    const auto moved = [n](const int channel) {
        // Adding in long long keeps the sum from overflowing before the clamp: 250 moved by 10 is
        // 260 and ends as 255.
        const long long moved = static_cast<long long>(channel) + plat::RandomInt(-n, n);
        return static_cast<int>(std::clamp(moved, 0LL, 255LL));
    };
    // Separate statements fix the order of the random draws as r, g, b; C++ does not fix the order
    // in which function arguments are evaluated.
    const int nr = moved(r);
    const int ng = moved(g);
    const int nb = moved(b);
    // The new colour gets alpha 1 and position 1, whatever this one has.
    return NewRGB(nr, ng, nb, 1, 1);
}

RGBRef TRGB::Copy() const {
    return NewRGB(r, g, b, a, position);
}

void TRGB::SetData(const int nr, const int ng, const int nb, const float na, const float nposition) {
    r = nr;
    g = ng;
    b = nb;
    a = na;
    position = nposition;
}

void TRGB::SetDataFromOtherRGB(const TRGB& other) {
    SetData(other.r, other.g, other.b, other.a, other.position);
}

void TRGB::FromString(const std::string_view text) {
    PieceReader in(text);
    in.Int(r);
    in.Int(g);
    in.Int(b);
    in.Float(a);
    in.Float(position);
}

// ---- TTFR

std::string TTFR::ToString() const {
    return JoinList({FloatToStr(sx), FloatToStr(sy), FloatToStr(Rotation), FloatToStr(Position),
                     IntToStr(isSplaszczenie)},
                    ",");
}

TFRRef TTFR::Copy() const {
    return NewTFR(sx, sy, Rotation, Position);
}

void TTFR::SetData(const float nsx, const float nsy, const float nrotation, const float nposition) {
    sx = nsx;
    sy = nsy;
    Rotation = nrotation;
    Position = nposition;
}

void TTFR::SetDataFromOtherTFR(const TTFR& other) {
    SetData(other.sx, other.sy, other.Rotation, other.Position);
}

// With p from 0 to 1 the angle covers 90, 180 or 360 degrees. Kind 1 rises from 0 to 1, kind 2
// reaches 1 at p = 0.5 and returns to 0, and kind 4 falls from 1 to 0; kinds 3, 5 and 6 also reach
// -1. Kind 0 passes p through, and an unknown kind gives 0, which holds a blend at its start.
float TTFR::GetSplatPer(const float p) const {
    constexpr double degree = 3.14159265358979323846 / 180.0;
    const double angle = static_cast<double>(p) * degree;
    switch (isSplaszczenie) {
    case 0:
        return p;
    case 1:
        return static_cast<float>(std::sin(90.0 * angle));
    case 2:
        return static_cast<float>(std::sin(180.0 * angle));
    case 3:
        return static_cast<float>(std::sin(360.0 * angle));
    case 4:
        return static_cast<float>(std::cos(90.0 * angle));
    case 5:
        return static_cast<float>(std::cos(180.0 * angle));
    case 6:
        return static_cast<float>(std::cos(360.0 * angle));
    default:
        return 0;
    }
}

void TTFR::FromString(const std::string_view text) {
    PieceReader in(text);
    in.Float(sx);
    in.Float(sy);
    in.Float(Rotation);
    in.Float(Position);
    in.Int(isSplaszczenie);
}

// ---- TPer

std::string TPer::ToString() const {
    return "TPER( " + name + " ) = " + FloatToStr(p) + ", " + FloatToStr(dp) +
           " - Speed: " + FloatToStr(speed) + ", Type: " + IntToStr(Typ);
}

// Only the target changes and p travels there through Update, while Set moves both at once and
// Start places p before it travels.
void TPer::GO(const float target) {
    dp = target;
}

void TPer::Set(const float value) {
    p = value;
    dp = value;
}

void TPer::Start(const float value, const float target) {
    p = value;
    dp = target;
}

float TPer::Value() const {
    return p;
}
float TPer::ValueSin() const {
    return p;
}
float TPer::ValueCos() const {
    return p;
}

void TPer::Update() {
    p = MoveToward(p, dp, speed, -1);
    // The target turns only in an update that leaves p exactly equal to it. Typ 1 turns 0 into 1
    // and any other target into 0, so a first target of 0.5 is followed by 0, 1, 0. Typ 2 flips
    // the sign, so 0.5 is followed by -0.5.
    if (p != dp) return;
    if (Typ == 1)
        dp = dp == 0 ? 1.0f : 0.0f;
    else if (Typ == 2)
        dp = -dp;
}

// ---- Boxed numbers

std::string TFloatObj::ToString() const {
    return FloatToStr(v);
}
int TFloatObj::ToInt() const {
    return TruncToInt(v);
}
IntObjRef TFloatObj::ToIntObj() const {
    return NewIntObj(ToInt());
}

std::string TIntObj::ToString() const {
    return IntToStr(v);
}
float TIntObj::ToFloat() const {
    return static_cast<float>(v);
}
FloatObjRef TIntObj::ToFloatOjb() const {
    return NewFloatObj(ToFloat());
}

int CompareFloatObj(const TFloatObj& a, const TFloatObj& b) {
    return TruncToInt((static_cast<double>(b.v) - static_cast<double>(a.v)) * 100000.0);
}

// ---- Creation

DimRef NewDim(const float x, const float y, const float w, const float h, const float position,
              const float x1, const float y1, const float x2, const float y2) {
    // isBezier stays 0 even when curve points are given, so a caller that wants a curve sets it
    // afterwards.
    auto dim = std::make_shared<TDim>();
    dim->SetData(x, y, w, h);
    dim->position = position;
    dim->x1 = x1;
    dim->y1 = y1;
    dim->x2 = x2;
    dim->y2 = y2;
    return dim;
}

DimRef NewDimPos(const float x, const float y, const float position) {
    return NewDim(x, y, 0, 0, position);
}

RGBRef NewRGB(const int r, const int g, const int b, const float alpha, const float position) {
    auto rgb = std::make_shared<TRGB>();
    rgb->SetData(r, g, b, alpha, position);
    return rgb;
}

TFRRef NewTFR(const float sx, const float sy, const float rotation, const float position) {
    auto tfr = std::make_shared<TTFR>();
    tfr->SetData(sx, sy, rotation, position);
    return tfr;
}

DimRef NewDimFromString(const std::string_view text) {
    auto dim = std::make_shared<TDim>();
    dim->FromString(text);
    return dim;
}

RGBRef NewRGBFromString(const std::string_view text) {
    auto rgb = std::make_shared<TRGB>();
    rgb->FromString(text);
    return rgb;
}

TFRRef NewTFRFromString(const std::string_view text) {
    auto tfr = std::make_shared<TTFR>();
    tfr->FromString(text);
    return tfr;
}

PerRef NewPer(const std::string_view name, const float speed, const int type) {
    auto per = std::make_shared<TPer>();
    // The name is stored in upper case, so code that compares against it must use that form.
    per->name = UpperCase(name);
    per->speed = speed;
    per->Typ = type;
    return per;
}

IntObjRef NewIntObj(const int value) {
    auto obj = std::make_shared<TIntObj>();
    obj->v = value;
    return obj;
}

FloatObjRef NewFloatObj(const float value) {
    auto obj = std::make_shared<TFloatObj>();
    obj->v = value;
    return obj;
}
