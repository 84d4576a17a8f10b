#include "manifest/detail/containercheck.h"

namespace {
// The letter equivalents of the standard: A = 10 up to Z = 38, leaving out
// the multiples of 11.
int letterValue(QChar c)
{
    static const int values[26] = {10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24,
                                   25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38};
    // Only a-z and A-Z: some other letters upper-case to one of them.
    char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        u = char16_t(u - u'a' + u'A');
    if (u >= u'A' && u <= u'Z')
        return values[u - u'A'];
    // A digit, a blank or any other character among the letters counts 0.
    return 0;
}

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
}

bool IsContainerNumberValid(const QString& number)
{
    if (number.size() < 10)
        return false;
    int sum = 0;
    for (int n = 0; n < 10; ++n) {
        const QChar c = number.at(n);
        int value;
        if (n < 4) {
            value = letterValue(c);
        } else {
            if (!isDigit(c))
                return false;
            value = c.unicode() - u'0';
        }
        sum += value << n;  // weights 1, 2, 4 ... 512
    }
    const QChar last = number.back();
    if (!isDigit(last))
        return false;
    const int check = (sum % 11) % 10;  // a remainder of 10 gives 0
    return check == last.unicode() - u'0';
}
