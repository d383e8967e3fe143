/*
 * Turns numbers into text and back without regard to the locale. Formatting goes through Decimal:
 * ToDecimal takes fifteen significant digits, RoundToDigits shortens them in decimal, and
 * FixedNotation writes them out, so halves are rounded on the digits a person sees and not on the
 * binary value. Parsing trims white space, takes one sign off, and must then use up the whole
 * text; anything left over gives nothing. The narrower parsers build on the wider ones.
 */
#include "Engine/Platform/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// A finite non-zero value as decimal digits: value = 0.d1d2d3... x 10^pointPosition, sign aside.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    // 12.5 is "125" with position 2, and 0.05 is "5" with position -1.
    int pointPosition = 0;
};

// The value read to fifteen significant digits first, as a person reads a stored number,
// so that 1.00005 counts as a half at the fifth decimal and rounds up.
Decimal ToDecimal(double value) {
    Decimal result;
    result.negative = std::signbit(value);
    if (value == 0) return result;
    const std::string text = fmt::format("{:.14e}", std::fabs(value));  // "d.dddddddddddddde+XX"
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') result.digits.push_back(text[i]);
    }
    // The printed exponent counts from behind the first digit, the position from in front of it,
    // hence the + 1: "1.5...e+00" gives position 1.
    result.pointPosition = std::stoi(text.substr(e + 1)) + 1;
    while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

// Keeps the first `keep` digits (keep may be zero or negative), rounding half away from zero.
void RoundToDigits(Decimal& number, int keep) {
    // Nothing to drop; this also guarantees that digits[keep] exists below.
    if (keep >= static_cast<int>(number.digits.size())) return;
    // Even the first digit lies beyond the first dropped place, so the value is under half a unit
    // and becomes zero: 0.000009 to four decimals has position -5 and keep -1.
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    // With keep 0 the first digit alone decides: 0.00005 to four decimals is "5" with position -4,
    // rounds up to "1" with position -3, and so reads 0.0001.
    const bool roundUp = number.digits[static_cast<size_t>(keep)] >= '5';
    number.digits.resize(static_cast<size_t>(keep));
    if (roundUp) {
        // Carries through trailing nines, which are dropped because they would become zeros.
        int i = keep - 1;
        while (i >= 0 && number.digits[static_cast<size_t>(i)] == '9') {
            number.digits.pop_back();
            --i;
        }
        // Every kept digit was a nine, or none was kept, so the carry makes a new leading digit:
        // 9.99996 to four decimals is "99999" rounded up, which becomes "1" with position 2, that
        // is 10.
        if (i < 0) {
            number.digits = "1";
            ++number.pointPosition;
        } else {
            ++number.digits[static_cast<size_t>(i)];
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
}

// Plain notation of the digits: integer part, then the fraction without trailing zeros.
std::string FixedNotation(const Decimal& number) {
    if (number.digits.empty()) return "0";
    std::string integer;
    std::string fraction;
    const int count = static_cast<int>(number.digits.size());
    // Runs on to the decimal point when the digits end before it, filling with zeros: "12" with
    // position 4 gives "1200".
    for (int i = 0; i < std::max(count, number.pointPosition); ++i) {
        const char digit = i < count ? number.digits[static_cast<size_t>(i)] : '0';
        (i < number.pointPosition ? integer : fraction).push_back(digit);
    }
    if (integer.empty()) integer = "0";
    // The zeros between the point and the first digit: "5" with position -1 gives "0.05".
    if (number.pointPosition < 0) fraction.insert(0, static_cast<size_t>(-number.pointPosition), '0');
    std::string text = number.negative ? "-" : "";
    text += integer;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return std::string("NaN");
    if (std::isinf(value)) return std::string(value < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Removes a leading '+' or '-' from the text; whether it was '-'.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// Folds only ASCII letters, whatever the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// At most four decimals, trailing zeros dropped: 1.00005 has the digits "100005" and position 1,
// keeps five of them and gives "1.0001".
std::string Numbers::FormatFixed4(double value) {
    if (auto text = NonFinite(value)) return *text;
    Decimal number = ToDecimal(value);
    RoundToDigits(number, number.pointPosition + 4);
    // Also keeps the sign off a value that rounded away: -0.00001 gives "0", not "-0".
    if (number.digits.empty()) return "0";
    return FixedNotation(number);
}

std::string Numbers::FormatGeneral(double value) {
    if (auto text = NonFinite(value)) return *text;
    Decimal number = ToDecimal(value);
    // Rounding comes before the exponent is taken, because a carry can raise it: 9999999.9 becomes
    // 1 with exponent 7 and is written "1E+07".
    RoundToDigits(number, 7);
    if (number.digits.empty()) return "0";
    const int exponent = number.pointPosition - 1;
    // Plain notation from 0.0001 up to 9999999; beyond that 12345678 gives "1.234568E+07" and
    // 0.00001 gives "1E-05".
    if (exponent > -5 && exponent < 7) return FixedNotation(number);
    std::string text = number.negative ? "-" : "";
    text += number.digits.substr(0, 1);
    if (number.digits.size() > 1) text += "." + number.digits.substr(1);
    text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text;
}

std::string Numbers::FormatInt(int64_t value) { return fmt::format("{}", value); }

std::optional<double> Numbers::ParseDouble(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    if (EqualsIgnoringCase(text, "infinity") || EqualsIgnoringCase(text, "inf")) {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    // A sign before "nan" is accepted and has no effect.
    if (EqualsIgnoringCase(text, "nan")) return std::numeric_limits<double>::quiet_NaN();

    // digits [separator digits] [e [sign] digits], with at least one mantissa digit.
    std::string normalized;
    size_t i = 0;
    bool mantissaDigit = false;
    while (i < text.size() && IsDigit(text[i])) {
        normalized.push_back(text[i++]);
        mantissaDigit = true;
    }
    // A comma is a decimal separator here, not a thousands one: "1,5" is 1.5, while "1,000.5" is
    // refused for the ".5" left over. It is stored as '.', the only form from_chars reads.
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        normalized.push_back('.');
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            normalized.push_back(text[i++]);
            mantissaDigit = true;
        }
    }
    // Refuses an empty text, a lone sign and a lone separator, but lets ".5" and "5." through.
    if (!mantissaDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normalized.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normalized.push_back(text[i++]);
        bool exponentDigit = false;
        while (i < text.size() && IsDigit(text[i])) {
            normalized.push_back(text[i++]);
            exponentDigit = true;
        }
        // "1e" and "1e+" are refused as a whole instead of being read as 1.
        if (!exponentDigit) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    // An out-of-range number still moves `end` past all its characters, so this check can come
    // before the error is looked at.
    if (end != normalized.data() + normalized.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero, as the usual parsers do.
        const bool tiny = normalized.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    // The sign was taken off at the start, so it is put back here; "-0" gives negative zero.
    return negative ? -value : value;
}

std::optional<float> Numbers::ParseFloat(std::string_view text) {
    auto value = ParseDouble(text);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int64_t> Numbers::ParseInt64(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    // A second sign or a bare one ends here; a decimal point later in the text is caught by the
    // `end` check.
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    // Read the magnitude unsigned so that the most negative value parses too.
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (negative) {
        // The negative range reaches one further than the positive: 9223372036854775808 is allowed
        // only with a minus. It is returned as min() directly, since the positive number does not
        // fit int64_t and could not be negated.
        if (magnitude > maxPositive + 1) return std::nullopt;
        return magnitude == maxPositive + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
    }
    if (magnitude > maxPositive) return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

std::optional<int> Numbers::ParseInt(std::string_view text) {
    auto value = ParseInt64(text);
    // Out of int's range gives nothing instead of a wrapped number: "2147483648" is refused where
    // int has 32 bits.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

}  // namespace Engine
