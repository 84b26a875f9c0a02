/*
 * Evaluates the small expressions that stand in content as "${...}" or as tests. The parser works
 * by recursive descent and builds no tree: Choice reads a whole expression, Binary climbs through
 * the operator levels, and Operand reads literals, variables, calls and brackets, each giving back
 * its value as text. Names are looked up through a chain of scopes. Whatever can't be read or
 * computed throws std::invalid_argument from the parser, which the two public functions let
 * through to their caller.
 */
#include "tools/pack/Expression.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace velmora {

namespace {

using Arguments = std::vector<std::string>;

// From the loosest to the tightest; within a level, longer signs first.
const std::vector<std::vector<std::string_view>> kOperators = {{"||", "or"},           {"&&", "and"}, {"==", "!="},
                                                               {"<=", ">=", "<", ">"}, {"+", "-"},    {"*", "/", "%"}};

// Texts are compared as written: "0" is false but "0.0" is true. Computed zeros pass through
// Written, which gives "0".
bool IsTrue(const std::string& value) {
    return !value.empty() && value != "0" && value != "false" && value != Scope::kUnset;
}

double Number(const std::string& value) {
    std::optional<double> number = ParseDouble(value);
    if (!number) {
        throw std::invalid_argument(Concat("\"", value, "\" is not a number"));
    }
    return *number;
}

// Keeps at most five decimals, and since results are passed on as text, each step rounds: 1 / 3 *
// 3 gives 0.99999. A "-0" becomes "0", as IsTrue would take it for true.
std::string Written(double number) {
    std::string text = FormatArg(number).ToString("0.#####");
    return text == "-0" ? "0" : text;
}

std::string Written(bool flag) {
    return flag ? "true" : "false";
}

Color Colour(const std::string& value) {
    return FromValue<Color>(ValueParsers::Colour(value));
}

// White with alpha 0.2 gives "#FFFFFF33", as 0.2 * 255 is 51, hex 33. An opaque colour gets six
// digits, and the last argument goes unused.
std::string Written(Color color) {
    auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return Format(color.a < 1 ? "#{0:X2}{1:X2}{2:X2}{3:X2}" : "#{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g),
                  byte(color.b), byte(color.a));
}

std::string Mixed(const std::string& from, const std::string& to, const std::string& amount) {
    return Written(Lerp(Colour(from), Colour(to), static_cast<float>(Number(amount))));
}

struct Function {
    std::string_view name;
    size_t leastArguments;
    std::string (*call)(const Arguments&);
};

// Angles are in degrees. `random` hashes its arguments, so equal arguments give equal numbers.
// `pick` wraps round its choices: pick(4, 'r', 'g', 'b') takes index 1 + 4 % 3 = 2, which is 'g';
// its minimum of two arguments keeps the divisor above zero.
constexpr Function kFunctions[] = {
    {"sin", 1, [](const Arguments& a) { return Written(std::sin(Number(a[0]) * kDegToRad)); }},
    {"cos", 1, [](const Arguments& a) { return Written(std::cos(Number(a[0]) * kDegToRad)); }},
    {"sqrt", 1, [](const Arguments& a) { return Written(std::sqrt(Number(a[0]))); }},
    {"abs", 1, [](const Arguments& a) { return Written(std::abs(Number(a[0]))); }},
    {"round", 1, [](const Arguments& a) { return Written(std::round(Number(a[0]))); }},
    {"floor", 1, [](const Arguments& a) { return Written(std::floor(Number(a[0]))); }},
    {"min", 2, [](const Arguments& a) { return Written(std::min(Number(a[0]), Number(a[1]))); }},
    {"max", 2, [](const Arguments& a) { return Written(std::max(Number(a[0]), Number(a[1]))); }},
    {"random", 1, [](const Arguments& a) { return Written(Random(StableHash(Join(a, ","))).NextDouble()); }},
    {"pick", 2, [](const Arguments& a) { return a[1 + std::abs(RoundToInt(Number(a[0]))) % (a.size() - 1)]; }},
    {"pad", 2, [](const Arguments& a) { return FormatArg(Number(a[0])).ToString("D" + a[1]); }},
    {"mix", 3, [](const Arguments& a) { return Mixed(a[0], a[1], a[2]); }},
    {"lighten", 2, [](const Arguments& a) { return Mixed(a[0], "white", a[1]); }},
    {"darken", 2, [](const Arguments& a) { return Mixed(a[0], "black", a[1]); }},
    {"alpha", 2, [](const Arguments& a) { return Written(Colour(a[0]).WithAlpha(static_cast<float>(Number(a[1])))); }},
};

// Both operands are already evaluated, so an error on the right counts even when the left decides.
// "||" and "&&" give back an operand, not a flag, so `name || 'none'` supplies a default when
// `name` is empty or unset.
std::string Apply(std::string_view sign, const std::string& left, const std::string& right) {
    bool numeric = ParseDouble(left) && ParseDouble(right);
    if (sign == "||" || sign == "or") {
        return IsTrue(left) ? left : right;
    }
    if (sign == "&&" || sign == "and") {
        return IsTrue(left) ? right : left;
    }
    if (sign == "==" || sign == "!=") {
        // Two numbers compare by value, so 1.0 == 1 holds; otherwise the texts must match. The
        // outer comparison turns the answer round for "!=".
        return Written((numeric ? Number(left) == Number(right) : left == right) == (sign == "=="));
    }
    if (sign == "+" && !numeric) {
        return left + right;
    }
    double a = Number(left);
    double b = Number(right);
    switch (sign[0]) {
    case '<': return Written(sign.size() > 1 ? a <= b : a < b);
    case '>': return Written(sign.size() > 1 ? a >= b : a > b);
    case '+': return Written(a + b);
    case '-': return Written(a - b);
    case '*': return Written(a * b);
    case '/': return Written(a / b);
    default: return Written(std::fmod(a, b));
    }
}

/// Evaluates as it reads. Every value is a text, taken as a number or a flag where one is needed.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : _rest(text), _scope(scope) {}

    std::string Whole() {
        std::string value = Choice();
        if (!Trim(_rest).empty()) {
            throw std::invalid_argument(Concat("cannot read \"", _rest, "\" in an expression"));
        }
        return value;
    }

private:
    std::string Choice() {
        std::string test = Binary(0);
        if (!Take("?")) {
            return test;
        }
        // Both branches are evaluated, since that is how their text is read past; an unknown
        // variable in the unused one still throws.
        std::string whenTrue = Choice();
        Expect(":");
        std::string whenFalse = Choice();
        return IsTrue(test) ? whenTrue : whenFalse;
    }

    std::string Binary(size_t level) {
        if (level == kOperators.size()) {
            return Operand();
        }
        std::string value = Binary(level + 1);
        for (;;) {
            const auto& signs = kOperators[level];
            // Take removes the sign it finds, which is why "<=" has to be tried before "<". The
            // loop groups from the left: 7 - 2 - 1 is 5 - 1.
            auto sign = std::find_if(signs.begin(), signs.end(), [this](std::string_view s) { return Take(s); });
            if (sign == signs.end()) {
                return value;
            }
            value = Apply(*sign, value, Binary(level + 1));
        }
    }

    std::string Operand() {
        if (Take("!")) {
            return Written(!IsTrue(Operand()));
        }
        if (Take("-")) {
            return Written(-Number(Operand()));
        }
        if (Take("(")) {
            std::string value = Choice();
            Expect(")");
            return value;
        }
        if (Take("'")) {
            std::string value = TakeWhile([](unsigned char c) { return c != '\''; });
            Expect("'");
            return value;
        }
        std::string word =
            TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        return Take("(") ? Call(word) : Lookup(word);
    }

    std::string Lookup(const std::string& word) const {
        // Variables come first, so one may hide a literal such as `true`. Any other plain word
        // needs quotes: 'white', not white.
        if (const std::string* value = _scope.Find(word)) {
            return *value;
        }
        if (word == "unset") {
            return std::string(Scope::kUnset);
        }
        if (!ParseDouble(word) && !word.starts_with('#') && word != "true" && word != "false") {
            throw std::invalid_argument(Concat("unknown variable \"", word, "\""));
        }
        return word;
    }

    std::string Call(const std::string& name) {
        Arguments arguments;
        do {
            arguments.push_back(Choice());
        } while (Take(","));
        Expect(")");
        for (const Function& function : kFunctions) {
            if (function.name == name && arguments.size() >= function.leastArguments) {
                return function.call(arguments);
            }
        }
        throw std::invalid_argument(Concat("no function \"", name, "\" takes ", arguments.size(), " arguments"));
    }

    // Skips white space even when the token isn't there, so a caller can try one token after
    // another.
    bool Take(std::string_view token) {
        TakeWhile([](unsigned char c) { return std::isspace(c) != 0; });
        bool found = _rest.starts_with(token);
        _rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) {
            throw std::invalid_argument(Concat("an expression lacks its \"", token, "\""));
        }
    }

    // The predicates get an unsigned char because std::isalnum and std::isspace are undefined for
    // negative values, which a plain char can hold.
    std::string TakeWhile(bool (*belongs)(unsigned char)) {
        std::string taken(_rest.begin(), std::find_if_not(_rest.begin(), _rest.end(), belongs));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // What is still unread. It views the caller's text, which must outlive the parser.
    std::string_view _rest;
    const Scope& _scope;
};

} // namespace

// The innermost scope wins. The pointer leads into a scope's own map, so it holds only while that
// entry does.
const std::string* Scope::Find(std::string_view name) const {
    if (auto found = variables.find(name); found != variables.end()) {
        return &found->second;
    }
    return outer ? outer->Find(name) : nullptr;
}

bool EvaluateTest(std::string_view expression, const Scope& scope) {
    return IsTrue(Parser(expression, scope).Whole());
}

std::string Substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t open = text.find("${"); open != text.npos; open = text.find("${")) {
        // The first "}" ends the expression, even one in quotes, so an expression can't contain
        // it.
        size_t close = text.find('}', open);
        if (close == text.npos) {
            throw std::invalid_argument("\"${\" is never closed");
        }
        // With n = 2, "icon_${n + 1}" gives "icon_3". The value goes straight to the result and
        // isn't searched for "${" again.
        result.append(text.substr(0, open)).append(Parser(text.substr(open + 2, close - open - 2), scope).Whole());
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace velmora
