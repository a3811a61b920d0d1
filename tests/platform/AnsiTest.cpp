#include "platform/Ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, EncodesWindows1252AndReplacesTheRestByQuestionMarks) {
    struct Case {
        const char *utf8;
        QByteArray ansi;
    };
    const Case cases[] = {
        {"ação", QByteArray("a\xe7\xe3o")},
        {"€ – “x” ‰", QByteArray("\x80 \x96 \x93x\x94 \x89")},
        {"ÇÃÕÉ ºª°", QByteArray("\xc7\xc3\xd5\xc9 \xba\xaa\xb0")},
        {"中x", QByteArray("?x")},
        {"a😀b", QByteArray("a?b")},      // one '?' for a character outside the BMP
        {"\x1a中", QByteArray("\x1a?")}, // a real SUB stays, the unknown becomes '?'
        {"", QByteArray()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToAnsi(QString::fromUtf8(c.utf8)), c.ansi) << c.utf8;
}

TEST(Ansi, DecodesEveryByte) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = FromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9C], QChar(0x0153));
    EXPECT_EQ(text[0xE9], QChar(0x00E9));
    // Everything decoded encodes back to the same bytes.
    EXPECT_EQ(ToAnsi(text), all);
}

TEST(Ansi, KeepsInWindows1252WhatItHoldsAndTheRestAsQuestionMarks) {
    struct Case {
        const char *utf8, *esperado;
    };
    const Case cases[] = {
        {"ação ºª", "ação ºª"},
        {"€ – — ‘’ “” … Œ š Ÿ", "€ – — ‘’ “” … Œ š Ÿ"},
        {"a ≠ b", "a ? b"},
        {"a😀b", "a?b"},                      // one '?' for a character beyond the BMP
        {"\xc2\x80x\xc2\x81", "?x\xc2\x81"}, // U+0080 is no character of the code page; U+0081 its byte 0x81
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoWindows1252(QString::fromUtf8(c.utf8)), QString::fromUtf8(c.esperado)) << c.utf8;
}
