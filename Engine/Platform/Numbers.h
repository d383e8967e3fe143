#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Number notation of stored values. Always written with '.', whatever the device locale;
// read tolerantly, so that a ',' decimal separator from another notation also parses.
class Numbers {
public:
    // "0.####": at most four decimals, no trailing zeros, no decimal point for whole values
    // (1.5 -> "1.5", 2.0 -> "2", 0.12345 -> "0.1235", -0.00001 -> "0").
    static std::string FormatFixed4(double value);
    // The general form with up to seven significant digits (1.5 -> "1.5", 1234567.8 -> "1234568",
    // 0.0001 -> "0.0001", 1e-05 -> "1E-05").
    static std::string FormatGeneral(double value);
    static std::string FormatInt(int64_t value);

    // Whole string must be a number (surrounding spaces allowed); '.' or ',' as separator.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
};

}  // namespace Engine
