/*
 * Checks the two encoding steps that build a request address. Component encoding escapes a single
 * value so that it cannot break the query around it, while address encoding repairs a whole
 * address and leaves its syntax and valid escapes alone. They are meant to run in that order, and
 * the last test chains them.
 */
#include "lookup/http/UrlEncoding.h"

#include <gtest/gtest.h>

using velmora::encodeAddress;
using velmora::percentEncodeComponent;

TEST(UrlEncoding, ComponentEncodingLeavesOnlyUnreservedCharacters) {
    struct Row {
        std::string text;
        std::string expected;
    };
    // The dot is escaped although "-", "_" and "~" are not. A percent sign is always escaped here,
    // so "%41" becomes "%2541", and "é" gives one escape for each of its two UTF-8 bytes.
    const Row rows[] = {
        {"27AAPFU0939F1ZV", "27AAPFU0939F1ZV"},
        {"&x=1#", "%26x%3D1%23"},
        {"a/b?c+d e", "a%2Fb%3Fc%2Bd%20e"},
        {"..", "%2E%2E"},
        {"-_~", "-_~"},
        {"%41", "%2541"},
        {"\u00E9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(percentEncodeComponent(row.text), row.expected) << row.text;
}

TEST(UrlEncoding, AddressEncodingKeepsValidEscapesAndQuerySyntax) {
    struct Row {
        const char* what;
        std::string address;
        std::string expected;
    };
    // A percent sign stays only when two hex digits follow it. In "%2G%4" neither does, so both
    // become "%25" and the result is "%252G%254".
    const Row rows[] = {
        {"plain address", "https://host.test/wisdom/rest/searchGstin?gstin=27AAPFU0939F1ZV",
         "https://host.test/wisdom/rest/searchGstin?gstin=27AAPFU0939F1ZV"},
        {"space", "http://h/p?q=a b", "http://h/p?q=a%20b"},
        {"encoded value is not encoded twice", "http://h/p?gstin=%26x%3D1%23",
         "http://h/p?gstin=%26x%3D1%23"},
        {"lone percent", "http://h/p?q=100%", "http://h/p?q=100%25"},
        {"percent without two hex digits", "http://h/p?q=%2G%4", "http://h/p?q=%252G%254"},
        {"fragment mark and brackets", "http://h/p?q=#[]", "http://h/p?q=%23%5B%5D"},
        {"allowed punctuation", "http://h/p?a=!$&'()*+,;=:@/?-._~",
         "http://h/p?a=!$&'()*+,;=:@/?-._~"},
        {"non-ASCII", "http://h/p?q=\u00E9", "http://h/p?q=%C3%A9"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(encodeAddress(row.address), row.expected);
    }
}

// The final "%" of the value becomes "%25" in the first step; the second sees a valid escape and
// does not turn it into "%2525".
TEST(UrlEncoding, ComponentThenAddressEncodingGivesOneLayerOfEscapes) {
    std::string value = "&x=1#%";
    std::string address = "http://h/p?gstin=" + percentEncodeComponent(value);
    EXPECT_EQ(encodeAddress(address), "http://h/p?gstin=%26x%3D1%23%25");
}
