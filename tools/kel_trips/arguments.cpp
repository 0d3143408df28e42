/*
 * Turns the kel-trips command line into Options. ArgumentReader walks the arguments once, in
 * order, and ReadOne handles each one; for an option written as two words, ReadOne also takes the
 * following argument by advancing next_. Reading stops at the first error, or once help or version
 * is set. The reader remembers whether '--' has been seen and whether an input file was given, so
 * an input file and --matrix exclude each other in either order. Settings are checked as they
 * come, and a value outside its range is kept with a warning.
 */
#include "kel_trips/arguments.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "kel_trips/echoed_text.h"
#include "kel_trips/parameter_list.h"

namespace kel::trips {
namespace {

// Each option that takes a value is accepted both as two words and as one word with '='.
constexpr std::string_view kSetOption = "--set";
constexpr std::string_view kSetPrefix = "--set=";
constexpr std::string_view kJobsOption = "--jobs";
constexpr std::string_view kJobsPrefix = "--jobs=";
constexpr int kMaxJobs = 1024;
constexpr std::string_view kSweepOption = "--sweep";
constexpr std::string_view kSweepPrefix = "--sweep=";
constexpr std::string_view kMatrixOption = "--matrix";
constexpr std::string_view kMatrixPrefix = "--matrix=";

// Error for a bad setting: the problem, then the list of valid parameter names, with the last
// character of that list removed.
std::string SettingError(const std::string& problem) {
    std::string names = DescribeParameters();
    names.pop_back();  // the caller ends the message
    return problem + "\nvalid parameter names:\n" + names;
}

// For example, a value of 500 for a parameter ranging from 0 to 100 gives 'Name=500 is outside the
// range 0 to 100; it is used as given'.
std::string RangeWarning(const ParameterInfo& info, std::int32_t value) {
    return std::string(info.name) + "=" + std::to_string(value) + " is outside the range " +
           std::to_string(info.minimum) + " to " + std::to_string(info.maximum) +
           "; it is used as given";
}

}  // namespace

std::string ApplySetting(const std::string& setting, AssumptionSet& assumptions,
                         std::vector<std::string>& warnings) {
    // Splits at the first '=', so any later '=' stays in the value text.
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos) {
        return SettingError("--set needs Name=Value, got '" + EchoedText(setting) + "'");
    }
    const std::string name = setting.substr(0, equals);
    const std::string valueText = setting.substr(equals + 1);
    const std::optional<Parameter> parameter = ParameterNamed(name);
    if (!parameter) {
        return SettingError("unknown parameter '" + EchoedText(name) + "' in --set " +
                            EchoedText(setting));
    }
    const std::optional<std::int32_t> value = ParseFieldText(valueText);
    if (!value) {
        return SettingError("the value of " + name + " is not an integer: '" +
                            EchoedText(valueText) + "'");
    }
    const ParameterInfo& info = InfoOf(*parameter);
    if (*value < info.minimum || *value > info.maximum) {
        warnings.push_back(RangeWarning(info, *value));
    }
    // Settings apply in argument order, so a parameter set twice keeps the last value.
    assumptions.Set(*parameter, *value);
    return {};
}

namespace {

class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

    ParsedArguments Read() {
        ParsedArguments parsed;
        // next_ is advanced before ReadOne runs, so inside ReadOne it already points at the
        // following argument. Because the loop tests help and version, '--help --bogus' succeeds
        // with help and leaves the rest unread.
        for (next_ = 0; next_ < args_.size() && parsed.error.empty() && !parsed.options.help &&
                        !parsed.options.version;) {
            parsed.error = ReadOne(args_[next_++], parsed.options);
        }
        return parsed;
    }

private:
    std::string ReadOne(const std::string& arg, Options& options) {
        // After '--', and for '-' or any word not starting with '-', the argument is an input
        // file.
        if (optionsEnded_ || arg == "-" || !arg.starts_with('-')) return ReadInput(arg, options);
        if (arg == "--") {
            optionsEnded_ = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--progress") {
            options.progress = ProgressMode::On;
        } else if (arg == "--no-progress") {
            options.progress = ProgressMode::Off;
        } else if (arg == kSetOption) {
            // next_ equal to the size means the option was the last argument.
            if (next_ == args_.size()) return SettingError("--set needs Name=Value");
            // The next argument is taken even when it starts with '-', so '--set --json' fails for
            // lack of '='.
            return ApplySetting(args_[next_++], options.assumptions, options.warnings);
        } else if (arg.starts_with(kSetPrefix)) {
            return ApplySetting(arg.substr(kSetPrefix.size()), options.assumptions,
                                options.warnings);
        } else if (arg == kSweepOption) {
            if (next_ == args_.size()) return "--sweep needs Name=From:To or Name=From:To:Step";
            return ApplySweep(args_[next_++], options);
        } else if (arg.starts_with(kSweepPrefix)) {
            return ApplySweep(arg.substr(kSweepPrefix.size()), options);
        } else if (arg == kMatrixOption) {
            if (next_ == args_.size()) return "--matrix needs the zone file";
            return ApplyMatrix(args_[next_++], options);
        } else if (arg.starts_with(kMatrixPrefix)) {
            return ApplyMatrix(arg.substr(kMatrixPrefix.size()), options);
        } else if (arg == kJobsOption) {
            if (next_ == args_.size()) return JobsError("");
            return ApplyJobs(args_[next_++], options);
        } else if (arg.starts_with(kJobsPrefix)) {
            return ApplyJobs(arg.substr(kJobsPrefix.size()), options);
        } else {
            return "unknown option '" + EchoedText(arg) + "' (see kel-trips --help)";
        }
        return {};
    }

    static std::string JobsError(const std::string& given) {
        return "--jobs needs a whole number of threads from 1 to " + std::to_string(kMaxJobs) +
               (given.empty() ? std::string() : ", got '" + EchoedText(given) + "'");
    }

    static std::string ApplyJobs(const std::string& value, Options& options) {
        int jobs = 0;
        const char* end = value.data() + value.size();
        // from_chars rejects a leading '+' or space and a number out of int range; rest != end
        // catches trailing text such as '8x', and '0' fails the range check.
        const auto [rest, problem] = std::from_chars(value.data(), end, jobs);
        if (value.empty() || problem != std::errc() || rest != end || jobs < 1 || jobs > kMaxJobs) {
            return JobsError(value);
        }
        options.jobs = jobs;
        return {};
    }

    std::string ApplyMatrix(const std::string& path, Options& options) {
        // A second --matrix is refused, and so is --matrix after an input file; ReadInput refuses
        // the opposite order.
        if (options.matrixPath) return "only one --matrix may be given";
        if (inputGiven_) return "--matrix reads its zones, not an input file";
        options.matrixPath = path;
        return {};
    }

    static std::string ApplySweep(const std::string& text, Options& options) {
        if (options.sweep) return "only one --sweep may be given";
        ParsedSweep parsed = ParseSweep(text);
        if (!parsed.error.empty()) {
            // Only an unknown parameter gets the list of valid names appended.
            return parsed.unknownParameter ? SettingError(parsed.error) : parsed.error;
        }
        if (!parsed.warning.empty()) options.warnings.push_back(parsed.warning);
        options.sweep = std::move(parsed.sweep);
        return {};
    }

    std::string ReadInput(const std::string& arg, Options& options) {
        if (options.matrixPath) return "--matrix reads its zones, not an input file";
        if (inputGiven_) {
            return "only one input file may be given, got '" + EchoedText(options.inputPath) +
                   "' and '" + EchoedText(arg) + "'";
        }
        inputGiven_ = true;
        options.inputPath = arg;
        return {};
    }

    const std::vector<std::string>& args_;
    // Index of the next argument to read, shared by Read and ReadOne.
    std::size_t next_ = 0;
    // Set by '--'; every later argument is then an input file.
    bool optionsEnded_ = false;
    bool inputGiven_ = false;
};

}  // namespace

// A new reader for each call, so no state carries from one parse to the next.
ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    return ArgumentReader(args).Read();
}

}  // namespace kel::trips
