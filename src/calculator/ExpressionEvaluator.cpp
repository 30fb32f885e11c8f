/*
 * Turns tape text into a double, and for evaluateExpression on into a result string. The text is
 * first normalized to ASCII operators, then checked, then read by a Reader made for that one call.
 * Inside it sum calls product, product calls unary and unary calls primary, so operators bind
 * tighter the deeper the call, and a parenthesis leads back to sum. A failure anywhere travels up
 * as an empty optional. The three entry points differ in the checks they run before reading, and
 * readArithmetic alone lets infinity and NaN through.
 */
#include "calculator/ExpressionEvaluator.h"

#include "base/NumberText.h"
#include "calculator/CalculatorText.h"
#include "calculator/NumberDisplay.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Removes ",", turns "×" and "÷" into "*" and "/", and trims both ends.
std::string normalized(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ',')
            continue;
        // In UTF-8 "×" is C3 97 and "÷" is C3 B7. Both bytes are used up here, hence the extra
        // step of i; other characters that start with C3 are copied and fail the character check
        // later.
        if (c == '\xC3' && i + 1 < text.size() &&
            (text[i + 1] == '\x97' || text[i + 1] == '\xB7')) {
            out.push_back(text[i + 1] == '\x97' ? '*' : '/');
            ++i;
            continue;
        }
        out.push_back(c);
    }
    // t looks into out, so the result must be a copy made before out goes away.
    std::string_view t = calctext::trimmed(out);
    return std::string(t);
}

// "12%" becomes "(12*0.01)" wherever a number directly before "%" is not itself preceded by
// a digit or a point.
std::string withPercentRewritten(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        // The look at the character before keeps the tail of a malformed number from being
        // rewritten by itself: in "1.2.5%" neither 2 nor 5 may start a match, so the "%" stays and
        // the character check refuses the text.
        bool canStart =
            isDigit(text[i]) && (i == 0 || !(isDigit(text[i - 1]) || text[i - 1] == '.'));
        if (canStart) {
            std::size_t j = i;
            while (j < text.size() && isDigit(text[j]))
                ++j;
            std::size_t end = std::string::npos;
            if (j < text.size() && text[j] == '%') {
                end = j;
            } else if (j + 1 < text.size() && text[j] == '.' && isDigit(text[j + 1])) {
                // A fraction needs digits on both sides of its point. "5.%" finds no match here,
                // keeps its "%" and ends as "Error".
                std::size_t k = j + 1;
                while (k < text.size() && isDigit(text[k]))
                    ++k;
                if (k < text.size() && text[k] == '%')
                    end = k;
            }
            if (end != std::string::npos) {
                // The parentheses keep the percentage together under a division: "200/10%" becomes
                // 200/(10*0.01), which is 2000, where 200/10*0.01 would be 0.2.
                out += '(';
                out.append(text, i, end - i);
                out += "*0.01)";
                // Goes on after the "%", which the factor 0.01 has replaced.
                i = end + 1;
                continue;
            }
            // No match here; the next digits are preceded by a digit and cannot start one.
            out.append(text, i, j - i);
            i = j;
            continue;
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

// Letters, a leftover "%", tabs inside the text and the bytes of non-ASCII characters all fail
// here. Empty text passes, so callers test for it or leave it to Reader, which finds no digit.
bool hasOnlyArithmeticCharacters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return isDigit(c) || c == '.' || c == '+' || c == '-' || c == '*' || c == '/' || c == '(' ||
               c == ')' || c == ' ';
    });
}

bool isOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

// The structural checks on the text without spaces; `withPairs` adds the operator pairs a
// desk calculator refuses ("15--3", "2*/3"), while "*-", "/-", "+-" and "-+" stay allowed.
bool passesOperatorRules(std::string_view text, bool withPairs) {
    static constexpr std::string_view kRefusedPairs[] = {"*/", "/*", "**", "//", "+*", "*+",
                                                         "-*", "+/", "/+", "++", "--"};
    // Pairs are looked for with the spaces gone, so "15- -3" is refused just like "15--3". A
    // negative operand passes when it stands in parentheses, as asArithmetic writes it.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            compact.push_back(c);
    if (compact.empty())
        return false;
    char first = compact.front();
    // A leading "-" is accepted as a sign, the other three operators are not, and no operator may
    // end the text.
    if (first == '+' || first == '*' || first == '/' || isOperator(compact.back()))
        return false;
    if (withPairs)
        for (std::string_view pair : kRefusedPairs)
            if (calctext::contains(compact, pair))
                return false;
    return true;
}

bool parenthesesBalance(std::string_view text) {
    // Compares counts, not order: ")(" passes here and is refused by Reader, which finds no number
    // at the start.
    return std::count(text.begin(), text.end(), '(') == std::count(text.begin(), text.end(), ')');
}

// Recursive descent over the text as it is; spaces between tokens are skipped.
class Reader {
public:
    // Holds a view, so the text must outlive the Reader. pos_ moves forward and is not reset, so
    // one Reader serves one reading.
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<double> readAll() {
        // sum stops at the first thing it cannot use, so text left over means the input was not
        // one expression: "2 3" stops before the 3, and "5(2)" is not taken as a product.
        std::optional<double> value = sum();
        skipSpaces();
        if (!value || pos_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    // Each nested sign or parenthesis passes through unary once more, so this limit bounds the
    // recursion and keeps long rows of "(" or "-" from using up the stack.
    static constexpr int kMaxDepth = 256;

    void skipSpaces() {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }
    // Spaces are skipped even when the character does not match, so false can still mean that pos_
    // has moved past blanks.
    bool take(char c) {
        skipSpaces();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<double> sum() {
        // The loop adds from left to right, so "10-4-3" goes 6, then 3. Operands come from
        // product, so in "2+3*4" the right side is already 12 when it is added.
        std::optional<double> left = product();
        while (left) {
            if (take('+')) {
                std::optional<double> right = product();
                if (!right)
                    return std::nullopt;
                *left += *right;
            } else if (take('-')) {
                std::optional<double> right = product();
                if (!right)
                    return std::nullopt;
                *left -= *right;
            } else {
                break;
            }
        }
        return left;
    }

    std::optional<double> product() {
        // Works from the left like sum: "8/4*2" is 2, then 4.
        std::optional<double> left = unary();
        while (left) {
            if (take('*')) {
                std::optional<double> right = unary();
                if (!right)
                    return std::nullopt;
                *left *= *right;
            } else if (take('/')) {
                // A zero divisor is not refused here: the division gives infinity or NaN, and
                // finite turns that into none for the two callers that use it.
                std::optional<double> right = unary();
                if (!right)
                    return std::nullopt;
                *left /= *right;
            } else {
                break;
            }
        }
        return left;
    }

    std::optional<double> unary() {
        // This return leaves depth_ raised, which does no harm because a failure ends the whole
        // reading and no other path is tried.
        if (++depth_ > kMaxDepth)
            return std::nullopt;
        std::optional<double> value;
        if (take('-')) {
            // Calling unary again lets signs pile up: in "300--75" sum takes the first "-" and
            // unary the second, which gives 375.
            value = unary();
            if (value)
                *value = -*value;
        } else if (take('+')) {
            value = unary();
        } else {
            value = primary();
        }
        --depth_;
        return value;
    }

    std::optional<double> primary() {
        if (take('(')) {
            std::optional<double> value = sum();
            if (!value || !take(')'))
                return std::nullopt;
            return value;
        }
        return number();
    }

    std::optional<double> number() {
        skipSpaces();
        std::size_t start = pos_;
        // Counts digits on both sides of the point, so "5." and ".5" pass and "." does not. In
        // "1.2.3" the number ends after 1.2, and readAll refuses the rest.
        std::size_t digits = 0;
        while (pos_ < text_.size() && isDigit(text_[pos_]))
            ++pos_, ++digits;
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            while (pos_ < text_.size() && isDigit(text_[pos_]))
                ++pos_, ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        // readNumber reads "5." and ".5" as the numbers they are, exactly and locale-free.
        double value = 0;
        auto [ptr, ec] = readNumber(text_.data() + start, text_.data() + pos_, value);
        if (ec == std::errc::result_out_of_range) {
            // Too many digits for a double: huge when a non-zero digit stands before the point.
            std::string_view whole = text_.substr(start, pos_ - start);
            whole = whole.substr(0, whole.find('.'));
            return whole.find_first_not_of('0') == std::string_view::npos ? 0.0 : HUGE_VAL;
        }
        if (ec != std::errc() || ptr != text_.data() + pos_)
            return std::nullopt;
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// Joins two failures into one: an expression that could not be read, and one such as "5/0" that
// has no finite value.
std::optional<double> finite(std::optional<double> value) {
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace

std::string evaluateExpression(std::string_view input, const NumberDisplay& display) {
    static const std::string kError = "Error";
    std::string text = normalized(input);
    // A number still being typed may end in a point. One is removed, so "." becomes empty and is
    // caught by the next test.
    if (text.ends_with('.'))
        text.pop_back();
    if (text.empty())
        return kError;
    // Has to come before the character check, which would turn "∞" into "Error".
    if (calctext::contains(text, "∞"))
        return "∞";
    // The rewriting must also come before that check, since "%" is not among the characters it
    // accepts.
    if (text.find('%') != std::string::npos)
        text = withPercentRewritten(text);
    if (!hasOnlyArithmeticCharacters(text) || !parenthesesBalance(text) ||
        calctext::contains(text, "..") || !passesOperatorRules(text, true))
        return kError;
    std::optional<double> value = finite(Reader(text).readAll());
    return value ? display.formatResult(*value) : kError;
}

std::optional<double> evaluateToNumber(std::string_view input) {
    std::string text = normalized(input);
    if (text.empty() || text.find('%') != std::string::npos)
        return std::nullopt;
    // Without the pair rules "15--3" is read as 18 here, while evaluateExpression answers "Error".
    // "2**3" still gives none, because Reader finds no number after the first "*".
    if (!hasOnlyArithmeticCharacters(text) || calctext::contains(text, "..") ||
        !passesOperatorRules(text, false) || !parenthesesBalance(text))
        return std::nullopt;
    return finite(Reader(text).readAll());
}

std::optional<double> readArithmetic(std::string_view input) {
    std::string text = normalized(input);
    // Neither the operator rules nor the parenthesis count run here, so a sum may begin with a
    // sign: "+5-2" gives 3. Reader itself still refuses a missing ")" or an operator at the end.
    if (!hasOnlyArithmeticCharacters(text))
        return std::nullopt;
    return Reader(text).readAll();
}

} // namespace velmora
