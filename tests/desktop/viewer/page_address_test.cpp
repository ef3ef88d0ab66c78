// Host, site and words of the addresses that applications and people bring.
#include "desktop/viewer/page_address.hpp"

#include <gtest/gtest.h>

namespace {

using namespace desktop::viewer;

struct SiteCase {
    std::string address;
    std::string site;
};

class Site : public testing::TestWithParam<SiteCase> {};

TEST_P(Site, IsWhatABrowserMayLoadItFrom) {
    EXPECT_EQ(readPageAddress(GetParam().address).site, GetParam().site);
}

INSTANTIATE_TEST_SUITE_P(
    PageAddress, Site,
    testing::Values(SiteCase{"https://www.example.com/a?q=1", "https://www.example.com"},
                    SiteCase{"HTTP://Example.COM", "http://example.com"},
                    SiteCase{"http://example.com:80/", "http://example.com"},
                    SiteCase{"https://example.com:80/", "https://example.com:80"},
                    SiteCase{"http://127.0.0.1:8000/", "http://127.0.0.1:8000"},
                    SiteCase{"https://user:secret@example.com/", "https://example.com"},
                    SiteCase{"http://[::1]/", ""}, SiteCase{"http://e;script-src *.com/", ""},
                    SiteCase{"http://*/", ""}, SiteCase{"data:text/html,<p>", ""},
                    SiteCase{"javascript:alert(1)", ""}, SiteCase{"file:///etc/passwd", ""},
                    SiteCase{"about:blank", ""}, SiteCase{"words and no address", ""},
                    SiteCase{"", ""}, SiteCase{"https://", ""},
                    SiteCase{"https://example.com/" + std::string(longestAddress, 'a'), ""}));

struct WordsCase {
    const char* address;
    const char* words;
    bool translates;
};

class Words : public testing::TestWithParam<WordsCase> {};

TEST_P(Words, AreThoseThatTheAddressCarries) {
    const PageAddress read = readPageAddress(GetParam().address);
    EXPECT_EQ(read.words, GetParam().words);
    EXPECT_EQ(read.translates, GetParam().translates);
}

INSTANTIATE_TEST_SUITE_P(
    PageAddress, Words,
    testing::Values(
        WordsCase{"https://www.baidu.com/s?word=%E4%BD%A0%E5%A5%BD", "你好", false},
        WordsCase{"https://www.google.com/search?hl=en&q=two+words", "two words", false},
        WordsCase{"https://translate.google.com/?sl=auto&text=fox&tl=zh-CN", "fox", true},
        WordsCase{"https://fanyi.baidu.com/?query=fox", "fox", true},
        WordsCase{"https://www.douyin.com/search/%E7%8C%AB/video?type=1", "猫", false},
        WordsCase{"https://example.com/?q=&text=second", "second", false},
        WordsCase{"https://example.com/?q=before#?q=behind", "before", false},
        WordsCase{"https://example.com/?q=%zz%", "%zz%", false},
        WordsCase{"https://example.com/news", "", false}));

TEST(PageAddress, TellsWhatElseIsInTheQuery) {
    const auto read = readPageAddress("https://example.com/?tl=zh&q=fox&sl=a%20b");
    EXPECT_EQ(read.host, "example.com");
    const std::vector<std::pair<std::string, std::string>> others{{"sl", "a b"}, {"tl", "zh"}};
    EXPECT_EQ(read.query, others);
}

TEST(PageAddress, IsCutBetweenCharacters) {
    EXPECT_EQ(beginningOf("你好", 6), "你好");
    EXPECT_EQ(beginningOf("你好", 5), "你…");
    EXPECT_EQ(beginningOf("你好", 3), "你…");
    EXPECT_EQ(beginningOf("你好", 2), "…");
    EXPECT_EQ(beginningOf("\x80\x80\x80", 2), "…"); // no character begins anywhere
}

} // namespace
