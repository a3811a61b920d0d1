// The 2018 generator: the files it offers and the order in which each type writes them.
#include "generation/year2018/Fixture2018.h"

namespace {

class DmArqs2018Test : public Teste2018Base {};

TEST_F(DmArqs2018Test, OffersAWriterForEveryFileOfEachList) {
    auto g = Novo2018();
    EXPECT_EQ(g->objectName(), "DMArqs_2018");
    EXPECT_EQ(g->Perfil().Exercicio, 2018);
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        for (const QString &codigo : g->Perfil().OrdemSemLista(tipo))
            EXPECT_TRUE(g->TemEscritor(tipo, codigo)) << tipo.toStdString() << " " << codigo.toStdString();
}

// Each type's writers run in the fixed order of 2018: the forty monthly files with the payment
// annulments before the contracts and the carried-over commitments, and the eighteen balance files with
// PFR between APC and PFD.
TEST_F(DmArqs2018Test, EachTypeWritesItsFilesInThe2018Order) {
    const struct {
        const char *tipo, *mes;
        QStringList ordem;
    } casos[] = {
        {"MENSAL", "03 - MARÇO", {"IDE", "ORGAO", "ISI", "UOC", "REC", "ARE", "AOC", "COB", "EMP", "ANL",
                                  "EOC", "LQD",   "ALQ", "EXT", "AEX", "OPS", "AOP", "CON", "RSP", "CTB",
                                  "TRB", "CVC",   "ECL", "DMR", "TFR", "DCL", "DIC", "PAR", "DFR", "AAL",
                                  "PCT", "LNC",   "ABL", "RPL", "HBL", "JGL", "HML", "PRL", "ARP", "DSI"}},
        {"BALANÇO",
         "",
         {"IDE", "ORGAO", "ISI", "REC", "DES", "AFD", "AFR", "APB", "ROP", "APC", "PFR", "PFD", "PPD", "REP",
          "COM", "BLP", "DDA", "BAC"}},
        {"FOLHA", "03 - MARÇO", {"EFP"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        TDMArqs_2018 g(Contexto2018());
        QStringList chamados;
        Escritores(g, chamados);
        ASSERT_TRUE(g.Gera_arquivos(QString::fromUtf8(c.tipo), "1", Pasta(), QString::fromUtf8(c.mes), false,
                                    false, std::nullopt));
        EXPECT_EQ(chamados, c.ordem);
    }
}

} // namespace
