#include <windows.h>

#include <gtest/gtest.h>

// Every GBK rule of the program silently breaks under code page 1252, so a bench
// that runs Wine in the wrong locale has to fail loudly here.
TEST(Bench, AnsiCodePageIsGbk) { EXPECT_EQ(GetACP(), 936u); }

TEST(Bench, LiteralsAreGbkBytes) {
    const unsigned char expected[] = {0xB0, 0xB2, 0xD7, 0xB0};  // 安装
    const char* literal = "安装";
    ASSERT_EQ(strlen(literal), sizeof expected);
    EXPECT_EQ(memcmp(literal, expected, sizeof expected), 0);
}
