// The court's JSON: the escaping writer, key order, pretty-printing and path reads.
#include "court/client/transport/ColareJson.h"

#include <gtest/gtest.h>

namespace {

TEST(ColareJsonTest, WriterEscapesEverythingOutsidePrintableAscii) {
    const struct {
        const char *utf8;
        const char *esperado;
    } casos[] = {
        {"ação\n\"", R"("a\u00e7\u00e3o\u000a\"")"},
        {"tab\there\r", R"("tab\u0009here\u000d")"},
        {"barra \\ e / livre", R"("barra \\ e / livre")"},
        {"\x7f", "\"\x7f\""}, // 127 itself is not above 127
        {"€", R"("\u20ac")"},
        {"😀", R"("\ud83d\ude00")"}, // beyond the BMP: a surrogate pair
        {"", R"("")"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(TColareJson::Escrever(TJson(std::string(c.utf8))).toStdString(), c.esperado);
    }
}

// The keys are deliberately out of alphabetical order, so a JSON type that sorts its keys would
// fail here.
TEST(ColareJsonTest, KeepsKeysInTheOrderWrittenAndWritesCompact) {
    TJson j;
    j["zeta"] = 1;
    j["alfa"] = "á";
    j["meio"] = TJson::array({true, nullptr, 2.5});
    // The first write through "obj" creates the inner object, which must keep "b" before "a" just
    // as the outer one keeps its own order.
    j["obj"]["b"] = 1;
    j["obj"]["a"] = 2;
    EXPECT_EQ(TColareJson::Escrever(j).toStdString(),
              R"({"zeta":1,"alfa":"\u00e1","meio":[true,null,2.5],"obj":{"b":1,"a":2}})");
    // Parsing keeps the order of the text as well.
    EXPECT_EQ(TColareJson::Escrever(TColareJson::Ler(QByteArray(R"({"b":1,"a":[]})"))).toStdString(),
              R"({"b":1,"a":[]})");
}

TEST(ColareJsonTest, PrettyPrintsWithAnIndentOfFour) {
    const TJson j = TColareJson::Ler(QByteArray(R"({"a":{"b":[1]}})"));
    EXPECT_EQ(TColareJson::Formatar(j).toStdString(),
              "{\n    \"a\": {\n        \"b\": [\n            1\n        ]\n    }\n}");
}

// A value that is not a text is still read as one: a number gives its digits, null gives an empty
// text and a list gives its compact JSON.
TEST(ColareJsonTest, PathReadsGiveTextsAndFailClearlyWhenMissing) {
    const TJson j = TColareJson::Ler(QByteArray(R"({"arquivo":{"id":"123","n":45,"x":null},"lista":[1]})"));
    EXPECT_EQ(TColareJson::TextoCaminho(j, "arquivo.id"), "123");
    EXPECT_EQ(TColareJson::TextoCaminho(j, "arquivo.n"), "45");
    EXPECT_EQ(TColareJson::TextoCaminho(j, "arquivo.x"), "");
    EXPECT_EQ(TColareJson::TextoCaminho(j, "lista"), "[1]");
    EXPECT_TRUE(TColareJson::ExisteCaminho(j, "arquivo.id"));
    EXPECT_FALSE(TColareJson::ExisteCaminho(j, "arquivo.recibo"));
    // Each path breaks at a different place: a missing last key, a missing first key, a step into
    // the text "123", and a list index, which paths do not support.
    for (const char *ausente : {"arquivo.recibo", "outro", "arquivo.id.mais", "lista.0"}) {
        SCOPED_TRACE(ausente);
        try {
            TColareJson::Caminho(j, ausente);
            FAIL() << "a missing path must raise";
        } catch (const EColareJson &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O valor \"%1\" não foi encontrado no JSON.").arg(ausente));
        }
    }
    EXPECT_THROW(TColareJson::Ler(QByteArray("{nao json")), EColareJson);
}

// "a" is 2^63 - 1, the largest value accepted. "b" is 2^64 - 1, which a plain cast would turn into
// -1, and "d" lies just below the minimum of about -9.22e18. A decimal without a fraction and a
// text of digits still count as integers.
TEST(ColareJsonTest, IntegersBeyondSixtyFourBitsAreRefusedNotWrapped) {
    const TJson j = TColareJson::Ler(QByteArray(
        R"({"a":9223372036854775807,"b":18446744073709551615,"c":1.5e29,"d":-9.3e18,"e":42.0,"f":"17"})"));
    EXPECT_EQ(TColareJson::Inteiro(j["a"], "a"), Q_INT64_C(9223372036854775807));
    EXPECT_EQ(TColareJson::Inteiro(j["e"], "e"), 42);
    EXPECT_EQ(TColareJson::Inteiro(j["f"], "f"), 17);
    for (const char *grande : {"b", "c", "d"}) {
        SCOPED_TRACE(grande);
        try {
            TColareJson::Inteiro(j[grande], grande);
            FAIL() << "a number out of range must raise";
        } catch (const EColareJson &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("O valor de \"%1\" não é um número inteiro válido.").arg(grande));
        }
    }
}

} // namespace

TEST(ColareJsonTest, NestingIsRefusedPastSixtyFourLevels) {
    auto aninhado = [](int niveis, char abre, char fecha) {
        // All the openings come first and then all the closings, so aninhado(2, '[', ']') gives
        // [[]], two levels deep.
        return QByteArray(niveis, abre) + QByteArray(niveis, fecha);
    };
    // What counts is the depth open at one time, not the number of brackets. Three closed groups
    // of 40 inside one list open 121 brackets but reach only level 41, so they are read.
    struct TCaso {
        QByteArray Texto;
        bool Lido;
    } casos[] = {
        {aninhado(64, '[', ']'), true},
        {aninhado(65, '[', ']'), false},
        {QByteArray(R"({"a":)").repeated(64) + "1" + QByteArray(64, '}'), true},
        {QByteArray(R"({"a":)").repeated(65) + "1" + QByteArray(65, '}'), false},
        // brackets inside texts, escaped quotes included, are not levels
        {"[\"" + QByteArray(200, '[') + "\\\"" + QByteArray(200, '{') + "\"]", true},
        // levels closed again do not add up
        {aninhado(40, '[', ']').repeated(3).prepend('[').append(']').replace("][", "],["), true},
        // nor does an unfinished text that opens too many
        {QByteArray(100, '['), false},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Texto.left(80).toStdString());
        if (c.Lido) {
            EXPECT_NO_THROW(TColareJson::Ler(c.Texto));
            continue;
        }
        try {
            TColareJson::Ler(c.Texto);
            ADD_FAILURE() << "refused expected";
        } catch (const EColareJson &e) {
            // The exact message matters for the 100 unclosed brackets: they are also bad syntax,
            // yet must be refused for their depth.
            EXPECT_EQ(e.Message(), QStringLiteral("O texto recebido tem mais de 64 níveis de listas ou "
                                                  "objetos aninhados e não foi lido."));
        }
    }
}
