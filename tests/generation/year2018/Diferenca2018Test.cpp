// The 2018 generator against the 2019 one on copies of the demo of 2018: the planning, the payroll of
// March and the annual balance are the same byte for byte but for the fields of the list below, each
// with the 2018 rule that makes it differ; any other difference fails, and so does a listed rule that
// the demo's rows should show and do not. The 2019 planning names its files with four digits and adds
// the three placeholder documents: the comparison takes its files under the 2018 names and checks the
// documents apart.
#include "generation/support/ComparacaoExecucoes.h"
#include "generation/year2018/DmArqs_2018.h"

namespace {

// DES: where the amount paid ends in the records "11", "12" and "13" (the three zero amounts follow).
constexpr int kPago11 = 19 + 6 + 143 + 39, kPago12 = kPago11 + 3, kPago13 = 19 + 6 + 6 + 39;

const QList<TDiferencaEsperada> kDiferencas = {
    // planning
    {"ORGAO.TXT", "*", 0, 0, "every entity with expense distribution, once, with its register's CPF"},
    {"AMP18.txt", "*", 0, 0, "one record per action row, its sphere its first character (no sum by key)"},
    {"LDO18.txt", "21", 2, 90, "bimonthly schedule from PREREC's P columns over every row"},
    {"REC18.txt", "10", 15, 100, "a deduction of the court's table named \"DEDUÇÃO FUNDEB - \" + origin"},
    {"DSP18.txt", "*", 0, 0, "the element of four digits, one record per element of a key"},
    // balance
    {"IDE.txt", "30", 18, 256, "head of government of responsibility type 1 or 2 (2019: 8), his address"},
    {"DES2018.txt", "11", kPago11, 39, "blanks in place of the three zero amounts"},
    {"DES2018.txt", "12", kPago12, 39, "blanks in place of the three zero amounts"},
    {"DES2018.txt", "13", kPago13, 39, "blanks in place of the three zero amounts"},
    {"AFD2018.txt", "*", 0, 0, "a bank account closed by 31 December of the exercise is left out"},
    {"PFD2018.txt", "*", 0, 0,
     "the type \"01\" of a \"2188\" account and its breakdown, whatever its sheet; the accounts by their titles"},
    {"APB2018.txt", "*", 0, 0, "one record per asset and commitment, the values by the movement dates"},
    {"ROP2018.txt", "10", 214, 65, "the values of the asset linked to the work"},
    {"REP2018.txt", "10", 8, 45, "the result and the net positions from the chosen entities' journal"},
    {"BLP2018.txt", "*", 0, 0, "groups by the accounts alone: \"63\" in 01, \"2188\"/\"2288\" in 03, \"23\" in 08"},
    {"DDA2018.txt", "*", 0, 0, "one record of empty values before the trailer"},
};

// The 2019 run's files under the names 2018 gives them; the placeholder documents go to `documentos`.
QMap<QString, QByteArray> ComNomesDe2018(const QMap<QString, QByteArray> &de2019, bool planejamento,
                                         QStringList &documentos) {
    static const QStringList loa = {"UOC", "ISI", "LPP", "PRO", "AMP", "LDO", "LOC", "REC", "DSP"};
    QMap<QString, QByteArray> out;
    for (auto it = de2019.cbegin(); it != de2019.cend(); ++it) {
        QString nome = it.key();
        if (nome.endsWith(u".doc")) {
            documentos << nome;
            continue;
        }
        if (planejamento && loa.contains(nome.left(3)) && nome.mid(3) == u"2018.txt")
            nome = nome.left(3) + QStringLiteral("18.txt");
        out.insert(nome, it.value());
    }
    return out;
}

TEST(Diferenca2018Demo, The2019GeneratorDiffersOnlyInTheListedFields) {
    TDemoAnterior demo;
    QTemporaryDir saida;
    const TNovoGerador de2018 = [](const TContextoGeracao &c) { return std::make_unique<TDMArqs_2018>(c); };
    const TNovoGerador de2019 = [](const TContextoGeracao &c) { return std::make_unique<TDmArqs_2019>(c); };
    const struct {
        const char *tipo, *mes;
        int arquivos;
    } execucoes[] = {{"LOA", "", 11}, {"FOLHA", "03 - MARÇO", 1}, {"BALANÇO", "", 18}};
    QSet<int> vistas;
    int k = 0;
    for (const auto &e : execucoes) {
        const QString tipo = QString::fromUtf8(e.tipo), mes = QString::fromUtf8(e.mes);
        SCOPED_TRACE(tipo.toStdString());
        ++k;
        QStringList documentos;
        const auto antigo = ComNomesDe2018(
            ExecucaoInteira(demo, 2018, tipo, mes, saida.filePath(QStringLiteral("a%1").arg(k)), de2019),
            tipo == TiposGeracao::LOA, documentos);
        const auto novo =
            ExecucaoInteira(demo, 2018, tipo, mes, saida.filePath(QStringLiteral("b%1").arg(k)), de2018);
        EXPECT_EQ(novo.size(), e.arquivos) << novo.keys().join(u' ').toStdString();
        // the placeholders of the 2019 planning, which 2018 does not write
        EXPECT_EQ(documentos.size(), tipo == TiposGeracao::LOA ? 3 : 0);
        const QStringList fora = DiferencasNaoPrevistas(antigo, novo, kDiferencas, vistas);
        EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
    }
    for (int i = 0; i < kDiferencas.size(); ++i)
        EXPECT_TRUE(vistas.contains(i)) << "not met: " << kDiferencas[i].arquivo << " " << kDiferencas[i].registro
                                        << " " << kDiferencas[i].regra;
}

} // namespace
