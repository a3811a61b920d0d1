/*
 * Exercises the text cipher through its hexadecimal and binary text forms. The tests encrypt and
 * decrypt with one object, compare with fixed results, and then try wrong keys, damaged input and
 * a changed key. The last test alters a process-wide environment variable, so it holds a guard
 * that puts the earlier value back.
 */
#include "foundation/utils/EvCriptografa.h"

#include <gtest/gtest.h>

namespace {
// Restores an environment variable when the test ends.
struct EnvGuard {
    QByteArray name, old;
    // Kept apart from the value because qgetenv returns an empty array both for an unset variable
    // and for one set to nothing.
    bool had;
    explicit EnvGuard(const char *n) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {}
    ~EnvGuard() { had ? qputenv(name, old) : qunsetenv(name); }
};
} // namespace

TEST(TEvCriptografa, RoundTripsAnyText) {
    TEvCriptografa c(QStringLiteral("chave de teste"));
    // The list covers the empty text, multi-byte characters, a long text, control characters and
    // an embedded null character, which would cut the text short if it were handled as a C string.
    const QString texts[] = {QString(),
                             "a",
                             QString::fromUtf8("ação € ÇÃO"),
                             QString::fromUtf8("中文 😀"),
                             QString(1000, 'x'),
                             "linha\r\nnova\t\"'\\",
                             QString(QChar(0)) + "z"};
    for (const QString &t : texts) {
        const QString hex = c.TextToCriptoHex(t);
        EXPECT_EQ(c.CriptoHexToText(hex), t);
        EXPECT_EQ(c.CriptoHexToText(hex.toLower()), t);
        const int bytes = int(t.toUtf8().size());
        // The size counts UTF-8 bytes, not characters: "ação € ÇÃO" has 10 characters but 16
        // bytes, so its result has 2 * (12 + 16) = 56 digits. Empty text gives an empty result
        // without a tag.
        EXPECT_EQ(hex.size(), bytes == 0 ? 0 : 2 * (12 + bytes)); // 12 bytes of tag, then the text
        EXPECT_TRUE(hex == hex.toUpper());
        c.SetText(t);
        EXPECT_EQ(c.Text(), t);
        EXPECT_EQ(c.CriptoBinToText(c.CriptoBin()), t);
    }
}

TEST(TEvCriptografa, KnownAnswers) {
    // Worked out independently: SHA-256/HMAC-SHA256 key split and AES-256-CTR as documented.
    EXPECT_EQ(TEvCriptografa(QStringLiteral("#$%&")).TextToCriptoHex("senha"),
              "58887F3BA6D8C6992CFDD0EF03B446D24D");
    EXPECT_EQ(TEvCriptografa(QStringLiteral("chave")).TextToCriptoHex(QString::fromUtf8("Ação")),
              "B0906EE3C354E689BCC630FFCEFD576EDE17");
}

TEST(TEvCriptografa, KeysMatter) {
    TEvCriptografa a(QStringLiteral("chave A")), b(QStringLiteral("chave B"));
    const QString hexA = a.TextToCriptoHex("segredo");
    EXPECT_NE(hexA, b.TextToCriptoHex("segredo"));
    EXPECT_EQ(hexA, a.TextToCriptoHex("segredo")); // deterministic for one key
    try {
        b.CriptoHexToText(hexA);
        FAIL() << "a wrong key must be refused";
    } catch (const ECriptografiaError &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Texto cifrado inválido."));
    }
    QString damaged = hexA;
    // Picks a digit that surely differs from the present one. It lies in the encrypted text after
    // the tag, so the tag no longer matches.
    damaged[damaged.size() - 1] = damaged.back() == '0' ? '1' : '0';
    EXPECT_THROW(a.CriptoHexToText(damaged), ECriptografiaError);
    // The last value is valid hexadecimal but holds 11 bytes, one fewer than the tag needs.
    for (const char *bad : {"ABC", "ZZ", "00", "0011223344556677889900"}) // odd, not hex, too short
        EXPECT_THROW(a.CriptoHexToText(bad), ECriptografiaError) << bad;
    EXPECT_THROW(a.CriptoBinToText("***"), ECriptografiaError);
}

TEST(TEvCriptografa, SettingTheKeyClearsTheCachedResults) {
    TEvCriptografa c(QStringLiteral("k1"));
    c.SetText("texto");
    ASSERT_FALSE(c.CriptoBin().isEmpty());
    const QString bin1 = c.CriptoBin();
    // A new key drops the text as well as its encrypted form, so the text must be set again before
    // a result can be read.
    c.SetKey(QStringLiteral("k2"));
    EXPECT_EQ(c.Key(), "k2");
    EXPECT_TRUE(c.Text().isEmpty());
    EXPECT_TRUE(c.CriptoBin().isEmpty());
    c.SetText("texto");
    EXPECT_NE(c.CriptoBin(), bin1);
}

TEST(TEvCriptografa, DefaultKeyIsASetting) {
    EnvGuard guard("ZUVGO_CIPHER_KEY");
    // The variable may be set on the machine running the tests, so it is removed before the
    // built-in default is checked.
    qunsetenv("ZUVGO_CIPHER_KEY");
    EXPECT_EQ(TEvCriptografa::DefaultKey(), QString::fromLatin1(TEvCriptografa::kChaveCifraPadrao));
    EXPECT_EQ(TEvCriptografa().Key(), QString::fromLatin1(TEvCriptografa::kChaveCifraPadrao));
    qputenv("ZUVGO_CIPHER_KEY", "outra chave");
    EXPECT_EQ(TEvCriptografa::DefaultKey(), "outra chave");
    // The object is created after the variable changes, since the setting is checked here for new
    // objects.
    TEvCriptografa porAmbiente;
    EXPECT_EQ(porAmbiente.TextToCriptoHex("x"),
              TEvCriptografa(QStringLiteral("outra chave")).TextToCriptoHex("x"));
}
