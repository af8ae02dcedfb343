// SPDX-License-Identifier: MIT
#include "json/DoubleDigits.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

// Grisu2 (Loitsch, "Printing floating-point numbers quickly and accurately with integers", 2010) with
// the parameters nlohmann's dump() uses, so that every double is written with the very same digits:
// products of 64-bit significands rounded half up, cached powers of ten every eighth exponent, and
// the scaled upper boundary's binary exponent in [-60, -32].

namespace hangman::json {

namespace {

// A number f * 2^e.
struct Binary {
    std::uint64_t f;
    int e;
};

Binary Times(Binary x, Binary y) {
    constexpr std::uint64_t kLow = 0xFFFFFFFFU;
    const std::uint64_t a = x.f >> 32U;
    const std::uint64_t b = x.f & kLow;
    const std::uint64_t c = y.f >> 32U;
    const std::uint64_t d = y.f & kLow;
    const std::uint64_t ac = a * c;
    const std::uint64_t bc = b * c;
    const std::uint64_t ad = a * d;
    const std::uint64_t bd = b * d;
    // The low half only decides the rounding of the high one.
    const std::uint64_t middle = (bd >> 32U) + (ad & kLow) + (bc & kLow) + (std::uint64_t{1} << 31U);
    return {ac + (ad >> 32U) + (bc >> 32U) + (middle >> 32U), x.e + y.e + 64};
}

Binary Normalized(Binary x) {
    while ((x.f >> 63U) == 0) {
        x.f <<= 1U;
        --x.e;
    }
    return x;
}

// The value and the two halfway points to its neighbours, normalised, the lower one to the upper
// one's exponent.
struct Boundaries {
    Binary w;
    Binary minus;
    Binary plus;
};

Boundaries BoundariesOf(double value) {
    constexpr int kSignificandBits = 52;
    constexpr int kBias = 1023 + kSignificandBits;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kSignificandBits) - 1);
    const auto biased = static_cast<int>(bits >> kSignificandBits);
    const Binary v = biased == 0 ? Binary{fraction, 1 - kBias}
                                 : Binary{fraction | (std::uint64_t{1} << kSignificandBits), biased - kBias};
    // At a power of two the gap below is half the gap above.
    const bool lowerCloser = fraction == 0 && biased > 1;
    const Binary plus = Normalized({2 * v.f + 1, v.e - 1});
    const Binary minus = lowerCloser ? Binary{4 * v.f - 1, v.e - 2} : Binary{2 * v.f - 1, v.e - 1};
    return {Normalized(v), {minus.f << static_cast<unsigned>(minus.e - plus.e), plus.e}, plus};
}

struct CachedPower {
    std::uint64_t f;
    int e;
    int k; // the power of ten
};

// 10^k for k from -300 to 324 in steps of 8, each significand rounded to 64 bits.
constexpr std::array<CachedPower, 79> kPowers{{
    {0xAB70FE17C79AC6CA, -1060, -300}, {0xFF77B1FCBEBCDC4F, -1034, -292}, {0xBE5691EF416BD60C, -1007, -284},
    {0x8DD01FAD907FFC3C, -980, -276},  {0xD3515C2831559A83, -954, -268},  {0x9D71AC8FADA6C9B5, -927, -260},
    {0xEA9C227723EE8BCB, -901, -252},  {0xAECC49914078536D, -874, -244},  {0x823C12795DB6CE57, -847, -236},
    {0xC21094364DFB5637, -821, -228},  {0x9096EA6F3848984F, -794, -220},  {0xD77485CB25823AC7, -768, -212},
    {0xA086CFCD97BF97F4, -741, -204},  {0xEF340A98172AACE5, -715, -196},  {0xB23867FB2A35B28E, -688, -188},
    {0x84C8D4DFD2C63F3B, -661, -180},  {0xC5DD44271AD3CDBA, -635, -172},  {0x936B9FCEBB25C996, -608, -164},
    {0xDBAC6C247D62A584, -582, -156},  {0xA3AB66580D5FDAF6, -555, -148},  {0xF3E2F893DEC3F126, -529, -140},
    {0xB5B5ADA8AAFF80B8, -502, -132},  {0x87625F056C7C4A8B, -475, -124},  {0xC9BCFF6034C13053, -449, -116},
    {0x964E858C91BA2655, -422, -108},  {0xDFF9772470297EBD, -396, -100},  {0xA6DFBD9FB8E5B88F, -369, -92},
    {0xF8A95FCF88747D94, -343, -84},   {0xB94470938FA89BCF, -316, -76},   {0x8A08F0F8BF0F156B, -289, -68},
    {0xCDB02555653131B6, -263, -60},   {0x993FE2C6D07B7FAC, -236, -52},   {0xE45C10C42A2B3B06, -210, -44},
    {0xAA242499697392D3, -183, -36},   {0xFD87B5F28300CA0E, -157, -28},   {0xBCE5086492111AEB, -130, -20},
    {0x8CBCCC096F5088CC, -103, -12},   {0xD1B71758E219652C, -77, -4},     {0x9C40000000000000, -50, 4},
    {0xE8D4A51000000000, -24, 12},     {0xAD78EBC5AC620000, 3, 20},       {0x813F3978F8940984, 30, 28},
    {0xC097CE7BC90715B3, 56, 36},      {0x8F7E32CE7BEA5C70, 83, 44},      {0xD5D238A4ABE98068, 109, 52},
    {0x9F4F2726179A2245, 136, 60},     {0xED63A231D4C4FB27, 162, 68},     {0xB0DE65388CC8ADA8, 189, 76},
    {0x83C7088E1AAB65DB, 216, 84},     {0xC45D1DF942711D9A, 242, 92},     {0x924D692CA61BE758, 269, 100},
    {0xDA01EE641A708DEA, 295, 108},    {0xA26DA3999AEF774A, 322, 116},    {0xF209787BB47D6B85, 348, 124},
    {0xB454E4A179DD1877, 375, 132},    {0x865B86925B9BC5C2, 402, 140},    {0xC83553C5C8965D3D, 428, 148},
    {0x952AB45CFA97A0B3, 455, 156},    {0xDE469FBD99A05FE3, 481, 164},    {0xA59BC234DB398C25, 508, 172},
    {0xF6C69A72A3989F5C, 534, 180},    {0xB7DCBF5354E9BECE, 561, 188},    {0x88FCF317F22241E2, 588, 196},
    {0xCC20CE9BD35C78A5, 614, 204},    {0x98165AF37B2153DF, 641, 212},    {0xE2A0B5DC971F303A, 667, 220},
    {0xA8D9D1535CE3B396, 694, 228},    {0xFB9B7CD9A4A7443C, 720, 236},    {0xBB764C4CA7A44410, 747, 244},
    {0x8BAB8EEFB6409C1A, 774, 252},    {0xD01FEF10A657842C, 800, 260},    {0x9B10A4E5E9913129, 827, 268},
    {0xE7109BFBA19C0C9D, 853, 276},    {0xAC2820D9623BF429, 880, 284},    {0x80444B5E7AA7CF85, 907, 292},
    {0xBF21E44003ACDD2D, 933, 300},    {0x8E679C2F5E44FF8F, 960, 308},    {0xD433179D9C8CB841, 986, 316},
    {0x9E19DB92B4E31BA9, 1013, 324},
}};

constexpr int kAlpha = -60;

// The cached power c such that the upper boundary times c has its binary exponent in [-60, -32].
CachedPower PowerFor(int e) {
    constexpr int kFirstPower = -300;
    constexpr int kPowerStep = 8;
    const int f = kAlpha - e - 1;
    // ceil(f * log10(2)), 78913 / 2^18 being log10(2) closely enough for every exponent of a double.
    const int k = (f * 78913) / (1 << 18) + (f > 0 ? 1 : 0);
    const int index = (-kFirstPower + k + (kPowerStep - 1)) / kPowerStep;
    return kPowers.at(static_cast<std::size_t>(index));
}

// The largest power of ten at most n (n > 0), and how many digits n has.
int LargestPowerOfTen(std::uint32_t n, std::uint32_t& power) {
    int digits = 10;
    power = 1'000'000'000;
    while (power > n) {
        power /= 10;
        --digits;
    }
    return digits;
}

// Moves the last digit down towards the value while that stays inside the boundaries and gets closer.
void Round(char* digits, int length, std::uint64_t distance, std::uint64_t delta, std::uint64_t rest,
           std::uint64_t ten) {
    while (rest < distance && delta - rest >= ten &&
           (rest + ten < distance || distance - rest > rest + ten - distance)) {
        --digits[length - 1];
        rest += ten;
    }
}

// The digits of the scaled upper boundary, until they are within delta of it.
void Digits(char* digits, int& length, int& exponent, Binary minus, Binary w, Binary plus) {
    std::uint64_t delta = plus.f - minus.f;
    std::uint64_t distance = plus.f - w.f;
    const auto shift = static_cast<unsigned>(-plus.e);
    const std::uint64_t one = std::uint64_t{1} << shift;
    auto whole = static_cast<std::uint32_t>(plus.f >> shift);
    std::uint64_t fraction = plus.f & (one - 1);

    std::uint32_t power = 0;
    int left = LargestPowerOfTen(whole, power);
    while (left > 0) {
        digits[length++] = static_cast<char>('0' + whole / power);
        whole %= power;
        --left;
        const std::uint64_t rest = (std::uint64_t{whole} << shift) + fraction;
        if (rest <= delta) {
            exponent += left;
            Round(digits, length, distance, delta, rest, std::uint64_t{power} << shift);
            return;
        }
        power /= 10;
    }
    int fractional = 0;
    do {
        fraction *= 10;
        digits[length++] = static_cast<char>('0' + (fraction >> shift));
        fraction &= one - 1;
        ++fractional;
        delta *= 10;
        distance *= 10;
    } while (fraction > delta);
    exponent -= fractional;
    Round(digits, length, distance, delta, fraction, one);
}

char* Exponent(char* out, int e) {
    *out++ = e < 0 ? '-' : '+';
    auto magnitude = static_cast<std::uint32_t>(e < 0 ? -e : e);
    if (magnitude >= 100) {
        *out++ = static_cast<char>('0' + magnitude / 100);
        magnitude %= 100;
        *out++ = static_cast<char>('0' + magnitude / 10);
    } else {
        *out++ = static_cast<char>('0' + magnitude / 10);
    }
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

// The digits d1...dk times 10^exponent, fixed-point where that is at most 15 digits before the point
// and 4 zeros after it, else in exponent form.
char* Format(char* out, const char* digits, int length, int exponent) {
    constexpr int kFewestPlaces = -4;
    constexpr int kMostPlaces = 15;
    const int point = length + exponent; // where the point falls after the first digit's place
    if (length <= point && point <= kMostPlaces) {
        out = std::copy(digits, digits + length, out);
        out = std::fill_n(out, point - length, '0');
        *out++ = '.';
        *out++ = '0';
        return out;
    }
    if (0 < point && point <= kMostPlaces) {
        out = std::copy(digits, digits + point, out);
        *out++ = '.';
        return std::copy(digits + point, digits + length, out);
    }
    if (kFewestPlaces < point && point <= 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -point, '0');
        return std::copy(digits, digits + length, out);
    }
    *out++ = digits[0];
    if (length > 1) {
        *out++ = '.';
        out = std::copy(digits + 1, digits + length, out);
    }
    *out++ = 'e';
    return Exponent(out, point - 1);
}

} // namespace

std::size_t WriteDouble(char* out, double value) {
    char* const start = out;
    if (std::signbit(value)) {
        *out++ = '-';
        value = -value;
    }
    if (value == 0) {
        *out++ = '0';
        *out++ = '.';
        *out++ = '0';
        return static_cast<std::size_t>(out - start);
    }
    const Boundaries bounds = BoundariesOf(value);
    const CachedPower cached = PowerFor(bounds.plus.e);
    const Binary power{cached.f, cached.e};
    Binary minus = Times(bounds.minus, power);
    Binary plus = Times(bounds.plus, power);
    // The boundaries are inexact after scaling: one unit inward keeps the digits safely inside them.
    ++minus.f;
    --plus.f;
    std::array<char, 18> digits{};
    int length = 0;
    int exponent = -cached.k;
    Digits(digits.data(), length, exponent, minus, Times(bounds.w, power), plus);
    return static_cast<std::size_t>(Format(out, digits.data(), length, exponent) - start);
}

} // namespace hangman::json
