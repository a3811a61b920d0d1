// The 2019 monthly files on small fixtures, byte for byte from the 2019 rules, beside what the same
// rows give under the 2020 rules: the commitment's contract links, modality and legal basis of EMP,
// IDE, the files written as their trailer alone and the initial value of RSP; the legal-basis texts as
// a table of cases.
#include "generation/year2019/Mensal2019.h"
#include "generation/writers/MensalComum.h"
#include "generation/support/CasosModalidadeEmpenho.h"
#include "generation/year2019/Mensal2019Fixture.h"
#include "generation/year2020/Mensal2020.h"
#include "generation/year2020/RestosFixture.h"
#include "support/VerificacoesCadastroFalso.h"

#include <QDir>

namespace {

using Mensal2019Test = Mensal2019Base;

// Positions of the record-10 fields of EMP (0-based): after type (2) and classification (31).
constexpr int kModalidade = 33, kFundamento = 35, kTextoA = 37, kTextoB = 250, kProcLicit = 532,
              kAssunto = 567;

TEST_F(Mensal2019Test, IdeOfMarch2019IsOneRecordWithoutTrailer) {
    Exec("UPDATE CADCLI SET COD_MUNIC = '52'");
    Exec("UPDATE TABEMPRESA SET TIPO = 9 WHERE EMPRESA = 1");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"IDE"}));
    // 10, municipality 0052, entity type 9 -> 08, 2019, month 03, today 15/03/2019, sequence 1
    EXPECT_EQ(Saida("IDE.TXT"), QByteArray("1000520820190315032019000001\r\n"));
}

// The monthly IDE's kind of trial balance is the entity's court type: types 9 and 8 cross, a name holding
// FUNDEB (as stored, in capitals) gives "03" whatever the type, and an unmapped type gives "00".
TEST_F(Mensal2019Test, IdeTypesTheEntityByItsNameAndItsType) {
    const struct {
        int tipo;
        const char *nome, *codigo;
    } casos[] = {{9, "PREFEITURA", "08"},       {8, "PREFEITURA", "09"},   {5, "FUNDO MUNICIPAL FUNDEB", "03"},
                 {5, "Fundo Municipal Fundeb", "05"}, {3, "CONSORCIO", "00"}, {16, "FUNDO", "14"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.nome);
        Exec(QStringLiteral("UPDATE TABEMPRESA SET TIPO = %1, NOME = '%2' WHERE EMPRESA = 1")
                 .arg(c.tipo)
                 .arg(QLatin1String(c.nome)));
        auto g = Novo2019();
        ASSERT_TRUE(GeraMensal(*g, {"IDE"}));
        const QByteArray ide = Saida("IDE.TXT");
        ASSERT_EQ(ide.size(), 28 + 2);
        EXPECT_EQ(ide.mid(6, 2), QByteArray(c.codigo));
    }
}

// ORGAO writes a record for each manager of type 1 or 2 in office in the month; an expense orderer of type
// 3 is none of them.
TEST_F(Mensal2019Test, OrgaoWritesARecordForEachManagerOfTheMonth) {
    Exec("DELETE FROM RESPONSAVEIS");
    Responsavel(21, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2019-01-01", "2019-12-31");
    Responsavel(22, QStringLiteral("2 - Gestor"), "2019-03-01", "2019-03-31");
    Responsavel(23, QStringLiteral("3 - Ordenador de Despesa"), "2019-01-01", "2019-12-31");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}));
    QStringList cpfs;
    for (const QString &l : QString::fromLatin1(Saida("ORGAO.TXT")).split(QStringLiteral("\r\n")))
        if (l.startsWith(u"10"))
            cpfs << l.mid(4, 11);
    cpfs.sort();
    EXPECT_EQ(cpfs, QStringList({"00000000021", "00000000022"}));
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("M.ORGAO.0001")).isEmpty());
}

// ISI's portal link is missing (M.ISI.0001) when the column is null, empty or only blanks: a link of
// blanks gives the court no address, as an empty one; a filled link is written as it stands. The 2018
// ISI keeps the rule.
TEST_F(Mensal2019Test, IsiLogsAMissingEmptyOrBlankPortalLink) {
    struct TCaso {
        const char *nome;
        const char *link; // SQL literal
        QString portal;   // the 100 characters of the record's portal field
        bool loga;
    };
    const TCaso casos[] = {
        {"sem link", "NULL", QString(100, u' '), true},
        {"link vazio", "''", QString(100, u' '), true},
        {"link de brancos", "'   '", QString(100, u' '), true},
        {"link preenchido", "'https://portal.example'",
         QStringLiteral("https://portal.example") + QString(78, u' '), false},
    };
    const QString falta = QStringLiteral(
        "M.ISI.0001|E|ISI0319.txt|1|Campo \"Link Portal Transparência\" não pode ser vazio");
    for (const TCaso &c : casos)
        for (int ano : {2019, 2018}) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(ano));
            Exec(QStringLiteral("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = %1 WHERE EMPRESA = 1")
                     .arg(QLatin1String(c.link)));
            std::unique_ptr<TDmArqs_2019> g;
            if (ano == 2019)
                g = Novo2019();
            else
                g = std::make_unique<TDMArqs_2018>(Contexto2019());
            ASSERT_TRUE(GeraMensal(*g, {"ISI"}));
            EXPECT_EQ(Log(*g), c.loga ? QStringList({falta}) : QStringList());
            // type 10, then the supplier's 526 characters and the constant 1 before the portal
            const QString registro = QString::fromLatin1(Saida("ISI0319.txt")).section(QStringLiteral("\r\n"), 0, 0);
            ASSERT_EQ(registro.size(), 638);
            EXPECT_EQ(registro.mid(528, 1), "1");
            EXPECT_EQ(registro.mid(529, 100), c.portal);
        }
}

// A manager is taken for ORGAO, and a responsible person for UOC, when the term has a day in the month,
// the dates compared as dates: a term that runs across the turn of a year counts in every month it
// covers, though its start month is after the month or its end month before it.
TEST_F(Mensal2019Test, OrgaoAndUocTakeAPersonWhoseTermHasADayInTheMonth) {
    struct TCaso {
        const char *inicio, *fim;
        bool conta;                // in office in March 2019
        const char *nula = nullptr; // a date of the term left null
    };
    const TCaso casos[] = {
        {"2018-11-01", "2020-12-31", true},  // begins in November of the year before
        {"2019-01-01", "2020-02-28", true},  // ends in February of the year after
        {"2019-01-01", "2019-12-31", true},  // the whole exercise
        {"2019-03-31", "2019-03-31", true},  // the month's last day alone
        {"2019-04-01", "2019-12-31", false}, // from the month after
        {"2018-01-01", "2019-02-28", false}, // until the month before
        // a missing date leaves the person out, even of a term that would cover the month
        {"2019-01-01", "2019-12-31", false, "DATA_FIM"},
        {"2019-01-01", "2019-12-31", false, "DATA_INICIO"},
    };
    const QString cpf = QStringLiteral("00000000005");
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " a " + c.fim + (c.nula ? std::string(" sem ") + c.nula : std::string()));
        Exec("DELETE FROM RESPONSAVEIS");
        Responsavel(5, QStringLiteral("2 - Gestor"), QLatin1String(c.inicio), QLatin1String(c.fim));
        if (c.nula)
            Exec(QStringLiteral("UPDATE RESPONSAVEIS SET %1 = NULL").arg(QLatin1String(c.nula)));
        auto g = Novo2019();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
        const QString orgao = QString::fromLatin1(Saida("ORGAO.TXT")).section(QStringLiteral("\r\n"), 0, 0);
        EXPECT_EQ(orgao.mid(4, 11), c.conta ? cpf : QString(11, u'0'));
        EXPECT_EQ(Log(*g).filter(QStringLiteral("M.ORGAO.0001")).size(), c.conta ? 0 : 1);
        int gestores = 0;
        for (const QString &l : QString::fromLatin1(Saida("UOC0319.txt")).split(QStringLiteral("\r\n")))
            gestores += l.startsWith(u"11") && l.mid(6, 11) == cpf ? 1 : 0;
        EXPECT_EQ(gestores > 0, c.conta);
    }
}

// EMP's person responsible for commitments likewise: the term compared as dates, so a term across the
// turn of a year names him in every month it covers.
TEST_F(Mensal2019Test, EmpTakesTheResponsiblePersonWhoseTermHasADayInTheMonth) {
    constexpr int kCpfResponsavel = 912;
    struct TCaso {
        const char *inicio, *fim;
        bool conta; // in office in March 2019
    };
    const TCaso casos[] = {
        {"2018-11-01", "2020-12-31", true},  // begins in November of the year before
        {"2019-01-01", "2020-02-28", true},  // ends in February of the year after
        {"2019-03-31", "2019-03-31", true},  // the month's last day alone
        {"2019-04-01", "2019-12-31", false}, // from the month after
        {"2018-01-01", "2019-02-28", false}, // until the month before
    };
    Empenho2019(1, 45, "14", "100", {{"LICIT", "PREGAO"}, {"PROCLIC", "000123/19"}});
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " a " + c.fim);
        Exec("DELETE FROM RESPONSAVEIS");
        Responsavel(5, QStringLiteral("2 - Gestor"), QLatin1String(c.inicio), QLatin1String(c.fim),
                    {{"RESP_EMP", "S"}});
        auto g = Novo2019();
        ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
        const QStringList l = Linhas("EMP0319.txt");
        ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
        EXPECT_EQ(l[0].mid(kCpfResponsavel, 11),
                  c.conta ? QStringLiteral("00000000005") : QString(11, u'0'));
    }
}

TEST_F(Mensal2019Test, OrgaoAndUocWriteNoTelephoneWithoutItsAreaCodeOrItsNumber) {
    // the manager without area code, the accountant with both parts, the internal control without number
    ResponsaveisDeFonesIncompletos(2019);
    auto fones = [&](const QString &arquivo) { return FonesDosResponsaveis(arquivo); };
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
    EXPECT_EQ(fones("ORGAO.TXT"), QStringList({"10:0000000000"}));
    const QStringList uoc = fones("UOC0319.txt");
    ASSERT_FALSE(uoc.isEmpty());
    for (int i = 0; i < uoc.size(); i += 3)
        EXPECT_EQ(uoc.mid(i, 3), QStringList({"11:0000000000", "12:6232225678", "13:0000000000"}));
    // and so does 2020: its columns concatenate the two parts too
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"ORGAO", "UOC"}));
    EXPECT_EQ(fones("ORGAO.TXT"), QStringList({"10:0000000000"}));
    EXPECT_EQ(fones("UOC0319.txt").mid(0, 3), QStringList({"11:0000000000", "12:6232225678", "13:0000000000"}));
}

TEST_F(Mensal2019Test, TrailerOnlyFilesHoldTheirTrailerAtTheirWidth) {
    const std::pair<const char *, int> casos[] = {{"DMR", 35},  {"ABL", 1034}, {"RPL", 397},
                                                  {"HBL", 929}, {"JGL", 329},  {"HML", 329},
                                                  {"PRL", 338}, {"ARP", 678},  {"DSI", 1046}};
    QStringList codigos;
    for (const auto &[codigo, largura] : casos)
        codigos << QLatin1String(codigo);
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, codigos));
    for (const auto &[codigo, largura] : casos)
        EXPECT_EQ(Saida(QLatin1String(codigo) + QStringLiteral("0319.txt")),
                  QByteArray("99") + QByteArray(largura - 8, ' ') + "000001\r\n")
            << codigo;
}

// A month without payments, commitments, contracts, remainders, revenue, extra-budget movements, bank
// accounts, transfers or complements: each of these files holds its trailer alone, "99", the blanks of
// its width less eight and the line number 000001; the chart of accounts outside January too.
TEST_F(Mensal2019Test, AMonthWithoutMovementsGivesTrailerOnlyFilesAtTheirWidths) {
    const std::pair<const char *, int> casos[] = {
        {"OPS", 420}, {"AOP", 383}, {"EMP", 971}, {"ANL", 341}, {"EOC", 69}, {"CON", 931}, {"RSP", 149},
        {"REC", 152}, {"ARE", 281}, {"EXT", 82},  {"AEX", 70},  {"CTB", 88}, {"TRB", 69},  {"TFR", 51},
        {"DCL", 82},  {"PCT", 177}};
    QStringList codigos;
    for (const auto &[codigo, filler] : casos)
        codigos << QLatin1String(codigo);
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, codigos));
    for (const auto &[codigo, filler] : casos)
        EXPECT_EQ(Saida(QLatin1String(codigo) + QStringLiteral("0319.txt")),
                  QByteArray("99") + QByteArray(filler, ' ') + "000001\r\n")
            << codigo;
}

// A month without budget changes, settlements or annulments: AOC, LQD and ALQ hold their trailer alone
// at their widths, and AOC writes no companion document.
TEST_F(Mensal2019Test, AMonthWithoutChangesOrSettlementsGivesTrailerOnlyFilesAndNoCompanions) {
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC", "LQD", "ALQ"}));
    EXPECT_EQ(Saida("AOC0319.txt"), QByteArray("99") + QByteArray(78, ' ') + "000001\r\n");
    EXPECT_EQ(Saida("LQD0319.txt"), QByteArray("99") + QByteArray(349, ' ') + "000001\r\n");
    EXPECT_EQ(Saida("ALQ0319.txt"), QByteArray("99") + QByteArray(234, ' ') + "000001\r\n");
    EXPECT_TRUE(QDir(Pasta()).entryList({QStringLiteral("*.DOC"), QStringLiteral("*.doc")}, QDir::Files).isEmpty());
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

TEST_F(Mensal2019Test, EmpLinksTheOwnContractWhateverItsLegalBasisAndNoOther) {
    // 45: contract C2 whose legal basis does not apply; 46: contract C3 without unit; 47: element 39
    // (contracted services) without contract
    Contrato(2, "C2", {{"FUNDLEGAL", QStringLiteral("OUTRO NÃO APLICÁVEL")}, {"ANO", "2019"}});
    Contrato(3, "C3", {{"CODLOCO", QVariant()}, {"CONTRATONUM", "13"}, {"ANO", "2019"}});
    Empenho2019(1, 45, "39", "1500", {{"CONTRATO", "C2"}});
    Empenho2019(2, 46, "30", "200", {{"CONTRATO", "C3"}});
    Empenho2019(3, 47, "39", "300");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0319.txt");
    // 45: 10, 11, 13; 46: 10, 11, 13; 47: 10, 11; trailer
    ASSERT_EQ(l.size(), 9) << l.join(u'\n').toStdString();
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 979) << r.toStdString();
    // form B for a commitment with a contract: zeros, blanks, subject 99
    EXPECT_EQ(l[0].mid(kModalidade, 4), "0000");
    EXPECT_EQ(l[0].mid(kTextoA, 495), Brancos(495));
    EXPECT_EQ(l[0].mid(kProcLicit, 37), N(0, 12) + Brancos(20) + "000" + "99");
    EXPECT_EQ(l[2], Reg({"13", Classificacao("31903900", 45), "03", N(12, 20), "2019", "1", "0000001500,00",
                         Brancos(900), "000003"}));
    // the contract without unit: its unit is not the commitment's
    EXPECT_EQ(l[5], Reg({"13", Classificacao("31903000", 46), "00", N(13, 20), "2019", "1", "0000000200,00",
                         Brancos(900), "000006"}));
    // no contract: form A (modality 00 for OUTRO), and no record 13
    EXPECT_EQ(l[6].mid(kModalidade, 2), "00");
    EXPECT_EQ(l[6].mid(kAssunto, 2), "99");
    EXPECT_TRUE(l[7].startsWith("11")) << l[7].toStdString();
    EXPECT_EQ(l[8], Trailer(971, 9));
    const QStringList log = Log(*g).filter(QStringLiteral("|EMP0319.txt|"));
    ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0], "M.EMP.0007|E|EMP0319.txt|6|Campo \"Unidade do Contrato\" não pode ser vazio");

    // 2020: the contract C2 is left out, C3 keeps its own (missing) unit, and element 39 links to none
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"EMP"}));
    const QStringList l2020 = Linhas("EMP0319.txt");
    ASSERT_EQ(l2020.size(), 8) << l2020.join(u'\n').toStdString();
    EXPECT_TRUE(l2020[1].startsWith("11"));
    EXPECT_TRUE(l2020[2].startsWith("10")) << "no record 13 for C2";
    EXPECT_EQ(l2020[4].left(2) + l2020[4].mid(33, 2), "1300");
    EXPECT_TRUE(l2020[6].startsWith("11")) << "no record 13 for element 39 without contract";
}

// The solution of M.EMP.0007 ends with the contract's own code, not with the number its record 13
// writes (CONTRATONUM "13" here).
TEST_F(Mensal2019Test, EmpNamesAContractWithoutUnitByItsCodeInTheSolution) {
    Contrato(3, "C3", {{"CODLOCO", QVariant()}, {"CONTRATONUM", "13"}, {"ANO", "2019"}});
    Empenho2019(1, 46, "30", "200", {{"CONTRATO", "C3"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList log = Log(*g, true).filter(QStringLiteral("|EMP0319.txt|"));
    ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0], "M.EMP.0007|E|EMP0319.txt|3|Campo \"Unidade do Contrato\" não pode ser vazio|Entre no "
                      "Vazadu Zorodi > Cadastros Auxiliares > 11 - Contratos e informe a Unidade para o "
                      "contrato C3");
}

TEST_F(Mensal2019Test, EmpTakesTheDirectProcurementFromTheCommitmentsOwnModality) {
    // 45: dispensation of basis "2" and process 15; 46: non-competitive without basis, process 16; both
    // of element 14, which no year links to a contract
    Empenho2019(1, 45, "14", "100", {{"LICIT", "DISPENSA"}, {"TIPO_FUNDMT", "2"}, {"PROC", "15"}});
    Empenho2019(2, 46, "14", "200", {{"LICIT", "INEXIGIBILIDADE"}, {"PROC", "16"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0319.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    const QString inciso2 = QStringLiteral(
        "II - para outros serviços e compras de valor até 10% (dez por cento) do limite previsto na alínea "
        "\"a\", do inciso II do artigo 23 da Lei nº 8.666/93 e para alienações, nos casos previstos na Lei "
        "nº 8.666/93, desde que não se refiram a parcelas de um mesmo serviço, compra ou alienação de maior "
        "vulto que possa ser realizada de uma só vez");
    EXPECT_EQ(l[0].mid(kModalidade, 4), "1002");
    EXPECT_EQ(l[0].mid(kTextoA, 213), S(inciso2.left(213), 213));
    EXPECT_EQ(l[0].mid(kTextoB, 282), S(inciso2.left(282), 282));
    // the process of a direct procurement without PROCLIC, in the commitment's year
    EXPECT_EQ(l[0].mid(kProcLicit, 12), N(15, 8) + "2019");
    EXPECT_EQ(l[2].mid(kModalidade, 4), "1100");
    EXPECT_EQ(l[2].mid(kTextoA, 495), Brancos(495));
    EXPECT_EQ(l[2].mid(kProcLicit, 12), N(16, 8) + "2019");
    const QStringList log = Log(*g, true).filter(QStringLiteral("|EMP0319.txt|"));
    ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0], "M.EMP.0003|E|EMP0319.txt|3|O Fundamento Legal deve ser informado quando a modalidade "
                      "for Dispensa/Inexigibilidade|Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe "
                      "o Fundamento Legal para o Empenho 46");

    // 2020 reads the procurement's modality table: without one, no basis and no process
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"EMP"}));
    const QStringList l2020 = Linhas("EMP0319.txt");
    ASSERT_EQ(l2020.size(), 5);
    EXPECT_EQ(l2020[0].mid(kModalidade, 4), "1000");
    EXPECT_EQ(l2020[0].mid(kProcLicit, 12), N(0, 12));
}

// The binding group of each source row goes to the validator as its text: a commitment without one is
// asked about as an empty code, which a client of the state GO refuses, so it is logged as M.EMP.0004 on
// the line of its record "11", and that record is written all the same; a valid group (500) logs nothing.
TEST_F(Mensal2019Test, EmpLogsABindingGroupTheValidatorRefusesAndStillWritesItsSourceRecord) {
    Empenho2019(1, 45, "39", "100", {{"VINGRUPO", QVariant()}});
    Empenho2019(2, 46, "39", "200", {{"VINGRUPO", "500"}});
    auto g = Novo2019();
    auto validador = std::make_shared<TVerificacoesCadastroFalso>();
    validador->GrupoVinculo = [](const QString &v) { return !v.trimmed().isEmpty(); };
    g->Verificacoes = [validador] { return validador; };
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList tipos;
    for (const QString &r : Linhas("EMP0319.txt"))
        tipos << r.left(2) + u'/' + r.mid(27, 6);
    EXPECT_EQ(tipos, QStringList({"10/000045", "11/000045", "10/000046", "11/000046", "99/      "}));
    EXPECT_EQ(validador->GruposConsultados, QStringList({"", "500"}));
    EXPECT_EQ(Log(*g, true).filter(QStringLiteral("M.EMP.0004")),
              QStringList({"M.EMP.0004|E|EMP0319.txt|2|O Código da Destinação da Fonte de Recurso (Vingrupo) não "
                           "existe na tabela do ZUV|Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe um "
                           "Grupo do Código de Aplicação válido  para o Empenho 45"}));
}

// ---- RSP: the initial value comes from the commitment of origin alone

using Rsp2019Test = RestosSobre<Mensal2019Base, 2019>;

TEST_F(Rsp2019Test, TheInitialValueComesFromTheCommitmentOfOriginAlone) {
    // origin 30: two rows without initial value; a row of the origin that is no carried-over balance
    // holds it
    Resto(30, 90, 30, "100", "0");
    Resto(31, 90, 30, "50", "0");
    Resto(32, 5, 30, "0", "400");
    // 92 has no origin key: its own initial value is not looked at
    Resto(60, 92, 0, "80", "80", {{"PKEMPR", QVariant()}});
    // 91 has no old unit; 120 paid on it in March does not count
    Resto(50, 91, 50, "300", "300", {{"CODLO_ANT", QVariant()}});
    Insere("RATEIO_PAGAMENTO",
           {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", 1}, {"PKEMP", 50}, {"DTLAN", QDate(2019, 3, 10)}}, {},
           {{"VALOR", "120"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    // the record without origin key first: the records come by organ, budget code and origin key
    EXPECT_EQ(Linhas("RSP0319.txt"),
              QStringList({Registro10("00", 91, "0000000300,00", "0000000300,00", "0000000000,00", 1),
                           Registro10("01", 92, "0000000000,00", "0000000080,00", "0000000000,00", 2),
                           Registro10("01", 90, "0000000400,00", "0000000150,00", "0000000000,00", 3),
                           Trailer(149, 4)}));
    EXPECT_EQ(Log(*g, true),
              QStringList({"M.RSP.0001|E|RSP0319.txt|2|Valor Original do Empenho de Resto 92 de 20/05/2018 "
                           "não informado|Entre no Módulo Gerador > Botão Configurações > Aba Restos à Pagar e "
                           "informe"}));
    // 2020: the record's own initial value when its origin holds none
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"RSP"}));
    const QStringList l2020 = Linhas("RSP0319.txt");
    ASSERT_EQ(l2020.size(), 4);
    EXPECT_EQ(l2020[1], Registro10("01", 92, "0000000080,00", "0000000080,00", "0000000000,00", 2));
    EXPECT_TRUE(Log(*g2020).isEmpty()) << Log(*g2020).join(u'\n').toStdString();
}

// The unit in a remainder's allocation code is the last two characters of "00" and the former unit's court
// code: unit 123 is written "23".
TEST_F(Rsp2019Test, TheUnitIsTheLastTwoDigitsOfTheFormerUnitsCourtCode) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (9, 1, '01', '001', '09', '01009', 'OBRAS', 123, '01')");
    Resto(61, 456, 61, "80", "100", {{"CODLO_ANT", "01009"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Linhas("RSP0319.txt"),
              QStringList({Registro10("23", 456, "0000000100,00", "0000000080,00", "0000000000,00", 1),
                           Trailer(149, 2)}));
}

// February of 2019 ends on its 28th day: the payments of the month reach it and take no year, the
// cancellations of the month that day of the exercise alone.
TEST_F(Rsp2019Test, FebruaryEndsOnItsTwentyEighthDayAndTakesThePaymentsOfAnyYear) {
    Resto(10, 77, 10, "100", "100");
    const struct {
        int pk;
        QDate data;
        const char *valor;
    } pagamentos[] = {
        {1, QDate(2019, 2, 28), "30"}, {2, QDate(2019, 3, 1), "7"}, {3, QDate(2018, 2, 15), "5"}};
    for (const auto &p : pagamentos)
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", p.pk}, {"PKEMP", 10}, {"DTLAN", p.data}}, {},
               {{"VALOR", p.valor}});
    CancelamentoResto(11, 10, QDate(2019, 2, 28), "-10");
    CancelamentoResto(12, 10, QDate(2019, 3, 1), "-3");
    CancelamentoResto(13, 10, QDate(2018, 2, 10), "-4");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}, QStringLiteral("02 - FEVEREIRO")));
    EXPECT_EQ(Linhas("RSP0219.txt"),
              QStringList({Registro10("01", 77, "0000000100,00", "0000000100,00", "0000000035,00", 1),
                           Reg({"11", "01", Zeros(21), Dotacao(), "000077", "20052018", S("FORNECEDOR A", 50),
                                "28022019", "001", "0000000010,00", Brancos(15), "000002"}),
                           Trailer(149, 3)}));
}

TEST(Mensal2019Fundamentos, LegalBasisTextsOfTheOlderLawOnly) {
    const bool leiNova = OpcoesEmpenhos2019().FundamentosLeiNova;
    const QString sete = TextoFundamentoLegal(QStringLiteral("07"), leiNova);
    EXPECT_TRUE(sete.startsWith(QStringLiteral("VII - quando as propostas apresentadas")))
        << sete.toStdString();
    EXPECT_EQ(TextoFundamentoLegal(QStringLiteral("7"), leiNova), sete);
    EXPECT_EQ(TextoFundamentoLegal(QStringLiteral("79"), leiNova),
              QStringLiteral("Caput - Quando houver inviabilidade de competição, exceto nos casos previstos "
                             "nos incisos I, II e III do artigo nº 25 da Lei nº 8.666/93"));
    EXPECT_TRUE(TextoFundamentoLegal(QStringLiteral("20"), leiNova).endsWith(u"mercado "));
    for (const char *codigo : {"0", "6", "13", "19", "301", "10 "})
        EXPECT_EQ(TextoFundamentoLegal(QLatin1String(codigo), leiNova), QString()) << codigo;
}

// CON takes out of the process number the first of the years 2019, 2018, 2017 and 2016 it holds,
// wherever it stands, and that year alone
TEST(Mensal2019Contratos, ProcessNumberLosesTheFirstYearItHolds) {
    const std::pair<const char *, const char *> casos[] = {{"1232019", "123"},   {"00012019", "0001"},
                                                           {"1201900", "100"},   {"20180015", "0015"},
                                                           {"452016", "45"},     {"2019", ""},
                                                           {"77", "77"},         {"20192018", "2018"},
                                                           {"20192019", ""}};
    const QStringList anos{"2019", "2018", "2017", "2016"};
    for (const auto &[numero, esperado] : casos)
        EXPECT_EQ(SemPrimeiroAnoNoProcesso(QLatin1String(numero), anos), QLatin1String(esperado)) << numero;
}

} // namespace

namespace {

// ---- CVC: the vehicle type and subtype, evaluated by the database engine as the writer's query does

TEST_F(Mensal2019Test, CvcTriesTheHandCompactorBeforeTheCompactor) {
    const struct {
        const char *titulo, *descricao, *em2019, *em2020;
    } casos[] = {
        {nullptr, "Compactador de mão", "9906", "0409"},
        {nullptr, "compactador de solo", "0409", "0409"},
        {nullptr, "mini-carregadeira", "0406", "0406"},
        {"VEÍCULOS", "compactador de mão", "0301", "0301"},
        {nullptr, "motor de popa", "9908", "9908"},
        {nullptr, nullptr, "0301", "0301"},
    };
    auto sql = [](const TOpcoesCVC &o) {
        return QStringLiteral("SELECT %1 FROM RDB$DATABASE")
            .arg(SqlTipoVeiculo(QStringLiteral("CAST(:T AS VARCHAR(250))"), QStringLiteral("CAST(:D AS VARCHAR(60))"),
                                o));
    };
    for (const auto &c : casos) {
        const QVariantMap p{{"T", c.titulo ? QVariant(QString::fromUtf8(c.titulo)) : QVariant()},
                            {"D", c.descricao ? QVariant(QString::fromUtf8(c.descricao)) : QVariant()}};
        EXPECT_EQ(conn->ExecSQLScalar(sql(OpcoesCVC2019()), p).toString(), QLatin1String(c.em2019))
            << (c.descricao ? c.descricao : "-");
        EXPECT_EQ(conn->ExecSQLScalar(sql(OpcoesCVC2020()), p).toString(), QLatin1String(c.em2020))
            << (c.descricao ? c.descricao : "-");
    }
}

} // namespace

namespace {

// ---- CON: a contract's legal basis from its procurement record, the numeral read whole; 2019 reads the
// texts in any letter case, 2018 as written

TEST(Contratos2019, TheProcurementsIncisoIsReadByItsWholeNumeral) {
    const struct {
        const char *licit, *artigo, *em2019, *em2018;
    } casos[] = {
        {"DISPENSA", "Art. 24, INCISO II", "02", "0"},
        {"DISPENSA", "Art. 24, inciso II", "02", "2"},
        {"Dispensa", "Art. 24, Inciso XXIV", "24", "0"},
        {"DISPENSA", "Art. 24, INCISO IX", "0", "0"},
        {"DISPENSA", "Art. 24, inciso IX", "0", "0"},
        {"DISPENSA", "Art. 24, inciso XV", "0", "0"},
        {"INEXIGIBILIDADE", "Art. 25, inciso I", "71", "71"},
        {"INEXIGIBILIDADE", "Art. 25, INCISO I, da Lei 8.666", "0", "0"},
        {"INEXIGIBILIDADE", "Art. 25, Inciso II", "72", "0"},
        {"INEXIGIBILIDADE", "Art. 25, inciso III da Lei", "73", "73"},
        {"INEXIGIBILIDADE", "Art. 25, Caput", "79", "0"},
    };
    for (const auto &c : casos) {
        const QString licit = QString::fromUtf8(c.licit), artigo = QString::fromUtf8(c.artigo);
        EXPECT_EQ(FundamentoContrato2020(QStringLiteral("DISPENSA"), QVariant(), licit, artigo, true),
                  QLatin1String(c.em2019))
            << c.artigo;
        EXPECT_EQ(FundamentoContratoComoEscrito(QStringLiteral("DISPENSA"), QVariant(), licit, artigo, true),
                  QLatin1String(c.em2018))
            << c.artigo;
    }
}

// ---- EMP: the inciso of the linked procurement, by its whole numeral

TEST_F(Mensal2019Test, EmpReadsTheLinkedProcurementsIncisoByItsWholeNumeral) {
    const struct {
        int numlic;
        const char *licit, *artigo, *codigo;
    } casos[] = {{1, "DISPENSA", "Art. 24, inciso IX", "00"},
                 {2, "DISPENSA", "Art. 24, inciso XIV", "14"},
                 {3, "INEXIGIBILIDADE", "Art. 25, inciso I da Lei 8.666", "00"},
                 {4, "INEXIGIBILIDADE", "Art. 25, inciso I", "71"}};
    for (const auto &c : casos) {
        Insere("CADLIC", {{"DB", 1}, {"PK_CADLIC", c.numlic}, {"NUMLIC", c.numlic}, {"LICIT", c.licit},
                          {"ARTIGO_INCISO", QString::fromUtf8(c.artigo)}});
        Insere("CADLICITACAO", {{"DB", 1}, {"PK_CADLICITACAO", c.numlic}, {"NLICITACAO", c.numlic}, {"NUMLIC", c.numlic}});
        Empenho2019(c.numlic, 44 + c.numlic, "14", "100",
                    {{"LICIT", "PREGAO"}, {"NUMLIC", c.numlic}, {"PROCLIC", "000123/19"}});
    }
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList codigos;
    for (const QString &l : Linhas("EMP0319.txt"))
        if (l.startsWith(u"10"))
            codigos << l.mid(kFundamento, 2);
    EXPECT_EQ(codigos, QStringList({"00", "14", "00", "71"}));
}

// ---- EMP: an auction and a trading session only by their words as written

TEST_F(Mensal2019Test, EmpReadsAnAuctionAndATradingSessionOnlyFromTheirWords) {
    const QList<TCasoModalidadeEmpenho> casos = {
        {"LEILAO", "09"}, {"Leilão", "09"}, {"LEILÃO PÚBLICO", "09"}, {"LEIL-O", "00"}, {"LEILOO", "00"},
        {"PREGAO", "13"}, {"pregão eletrônico", "13"}, {"PREG O", "00"}, {"PREGXO PRESENCIAL", "00"}};
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Empenho2019(pk, 44 + pk, "14", "100",
                    {{"LICIT", QString::fromUtf8(c.licit)}, {"PROCLIC", "000123/19"}});
    }
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    ConfereModalidadesDoEmpenho(Linhas("EMP0319.txt"), Log(*g, true), casos, "EMP0319.txt", kModalidade);
}

// ---- EMP: a direct procurement's own legal basis counts whenever it is not null

TEST_F(Mensal2019Test, EmpTakesTheCommitmentsOwnLegalBasisWheneverItIsNotNull) {
    // every commitment a dispensation linked to a dispensation under inciso II, which would give "2"
    Insere("CADLIC", {{"DB", 1}, {"PK_CADLIC", 1}, {"NUMLIC", 1}, {"LICIT", "DISPENSA"},
                      {"ARTIGO_INCISO", QStringLiteral("Art. 24, inciso II")}});
    Insere("CADLICITACAO", {{"DB", 1}, {"PK_CADLICITACAO", 1}, {"NLICITACAO", 1}, {"NUMLIC", 1}});
    const struct {
        QVariant tipoFundmt;
        const char *codigo;
        bool comTexto;
    } casos[] = {{QStringLiteral(""), "00", false},  // empty: its own, so no basis
                 {QStringLiteral(" "), "00", false}, // blank: the same
                 {QVariant(), "02", true}};          // null: the procurement's inciso
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Empenho2019(pk, 44 + pk, "14", "100",
                    {{"LICIT", "DISPENSA"}, {"NUMLIC", 1}, {"PROC", "15"}, {"TIPO_FUNDMT", c.tipoFundmt}});
    }
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0319.txt");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    const QString inciso2 = QStringLiteral(
        "II - para outros serviços e compras de valor até 10% (dez por cento) do limite previsto na alínea "
        "\"a\", do inciso II do artigo 23 da Lei nº 8.666/93 e para alienações, nos casos previstos na Lei "
        "nº 8.666/93, desde que não se refiram a parcelas de um mesmo serviço, compra ou alienação de maior "
        "vulto que possa ser realizada de uma só vez");
    for (int i = 0; i < 3; ++i) {
        const QString &r = l[2 * i];
        EXPECT_EQ(r.mid(kModalidade, 4), QStringLiteral("10") + QLatin1String(casos[i].codigo)) << i;
        const QString texto = casos[i].comTexto ? inciso2 : QString();
        EXPECT_EQ(r.mid(kTextoA, 213), S(texto.left(213), 213)) << i;
        EXPECT_EQ(r.mid(kTextoB, 282), S(texto.left(282), 282)) << i;
    }
    const QString solucao = QStringLiteral("O Fundamento Legal deve ser informado quando a modalidade for "
                                           "Dispensa/Inexigibilidade|Entre no Vazadu Zorodi > Despesa > 1 - "
                                           "Empenho e informe o Fundamento Legal para o Empenho ");
    EXPECT_EQ(Log(*g, true).filter(QStringLiteral("|EMP0319.txt|")),
              QStringList({"M.EMP.0003|E|EMP0319.txt|1|" + solucao + "45",
                           "M.EMP.0003|E|EMP0319.txt|3|" + solucao + "46"}));
}

// EMP's modality checks on each commitment's own line, its record written all the same: a commitment
// whose procurement text names no modality (none at all, or no word of the table) logs M.EMP.0001 and is
// written with modality "00"; a non-competitive procurement whose process number is "0" logs M.EMP.0002;
// one without process (null) does not, nor does an "other" modality. The 2018 file checks alike.
TEST_F(Mensal2019Test, EmpChecksTheModalityAndTheProcessOfANonCompetitiveProcurement) {
    const struct {
        int nempg;
        QVariantMap colunas;
        QStringList codigos;
        const char *modalidade;
    } casos[] = {
        {45, {{"LICIT", QVariant()}}, {"M.EMP.0001"}, "00"},
        {46, {{"LICIT", "COMPRA DIRETA"}}, {"M.EMP.0001"}, "00"},
        {47, {{"LICIT", "INEXIGIBILIDADE"}, {"PROC", "0"}, {"TIPO_FUNDMT", "71"}}, {"M.EMP.0002"}, "11"},
        {48, {{"LICIT", "INEXIGIBILIDADE"}, {"PROC", QVariant()}, {"TIPO_FUNDMT", "71"}}, {}, "11"},
        {49, {{"LICIT", "OUTRO"}, {"PROC", "0"}}, {}, "00"},
    };
    int pk = 0;
    for (const auto &c : casos) {
        // a binding group both years accept
        QVariantMap m = c.colunas;
        m.insert("VINGRUPO", "0");
        Empenho2019(++pk, c.nempg, "14", "100", m);
    }
    const QMap<QString, QString> textos = {
        {"M.EMP.0001", "Campo \"Modalidade de Licitação\" não pode ser vazio|Entre no Vazadu Zorodi > Despesa > "
                       "1 - Empenho e informe a Modalidade para o Empenho "},
        {"M.EMP.0002", "O número do Processo Licitatório deve ser informado quando a modalidade for "
                       "inexigibilidade|Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe o Processo "
                       "Licitatório para o Empenho "}};
    for (int ano : {2019, 2018}) {
        SCOPED_TRACE(ano);
        auto g = NovoDe2019Ou2018(ano);
        ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
        const QStringList l = Linhas("EMP0319.txt");
        ASSERT_EQ(l.size(), 11) << l.join(u'\n').toStdString();
        QStringList esperado;
        for (const auto &c : casos) {
            const int linha = LinhaDoRegistro(l, "10", 27, 6, N(c.nempg, 6));
            ASSERT_GT(linha, 0) << c.nempg;
            EXPECT_EQ(l[linha - 1].mid(kModalidade, 2), QLatin1String(c.modalidade)) << c.nempg;
            for (const QString &codigo : c.codigos)
                esperado << QStringLiteral("%1|E|EMP0319.txt|%2|%3%4")
                                .arg(codigo)
                                .arg(linha)
                                .arg(textos.value(codigo))
                                .arg(c.nempg);
        }
        esperado.sort();
        EXPECT_EQ(LogOrdenado(*g, "EMP0319.txt"), esperado);
    }
}

} // namespace

namespace {

// ---- AOC: the laws of every month with their alterations, their numbers without the year

TEST_F(Mensal2019Test, AocReportsTheLawsOfEveryMonthWithAlterationsUnderTheirNumbersAlone) {
    // line 10 of 1000.00 (ordinary), line 11 of no dotation (special credit); law 33 authorises the
    // supplementations of line 10, law 34 the special credit of line 11; each has a decree in February and
    // one in March
    for (const auto &[ficha, dotac, credito] :
         {std::tuple{10, "1000", "OR"}, std::tuple{11, "0", "ES"}})
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                            "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', '122', "
                            "'2001', '3', '3', '90', '39', '1', '00', '100', %2, '%3')")
                 .arg(ficha)
                 .arg(QLatin1String(dotac), QLatin1String(credito)));
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "33"}, {"DTLEI", QDate(2019, 1, 20)}});
    const struct {
        int decreto, ficha;
        const char *lei;
        QDate dtLei, data;
        const char *valor;
    } alteracoes[] = {{1, 10, "33", QDate(2019, 1, 20), QDate(2019, 2, 7), "50"},
                      {2, 10, "33", QDate(2019, 1, 20), QDate(2019, 3, 10), "70"},
                      {3, 11, "34", QDate(2019, 2, 1), QDate(2019, 2, 8), "30"},
                      {4, 11, "34", QDate(2019, 2, 1), QDate(2019, 3, 12), "20"}};
    for (const auto &a : alteracoes) {
        Insere("CADDECRETO", {{"DB", 1},
                              {"DECRETO", a.decreto},
                              {"DECRETONUM", QString::number(14 + a.decreto)},
                              {"DTLAN", a.data},
                              {"LEI", a.lei},
                              {"DTLEI", a.dtLei},
                              {"TIPOMOV", "S"}});
        Insere("DESALD",
               {{"DB", 1}, {"NLANC", a.decreto}, {"FICHA", a.ficha}, {"DTLAN", a.data}, {"IE", 1},
                {"DECRETO", a.decreto}},
               {}, {{"VALOR", QLatin1String(a.valor)}});
    }
    // the law and decree records without their line numbers
    auto leis = [&] {
        QStringList r;
        for (const QString &l : Linhas("AOC0319.txt"))
            if (l.startsWith(u'9') && !l.startsWith(u"99"))
                r << l.chopped(6);
        return r;
    };
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    // law 33 of 20/01/2019 (no percentage: 0.00); law 34 of 01/02/2019 with March's 20.00 of its decree;
    // the decrees 16 and 18 of March with the year's two digits, their values and kinds of credit
    EXPECT_EQ(leis(), QStringList({"90" "000033" "20012019" "0000000000,00" + Brancos(51),
                                   "91" "000034" "01022019" "0000000020,00" + QString(51, u'0'),
                                   "94" "001619" "10032019" "0000000070,00" "1" + Brancos(50),
                                   "94" "001819" "12032019" "0000000020,00" "2" + Brancos(50)}));
    // 2020: the same laws of every month, their numbers alone too
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"AOC"}));
    const QStringList l2020 = leis();
    ASSERT_EQ(l2020.size(), 4) << l2020.join(u'\n').toStdString();
    EXPECT_TRUE(l2020[0].startsWith(u"90000033")) << l2020[0].toStdString();
    EXPECT_TRUE(l2020[1].startsWith(u"91000034")) << l2020[1].toStdString();
}


// The AOC tests: budget lines and their supplementations.
class Aoc2019Test : public Mensal2019Base {
protected:
    // A line of six codes 0001 / 01 / 01 / 04.122 / `projativ`, element 3.3.90.`elemento`, source 1.00.100.
    void LinhaAoc(int ficha, const char *projativ, const char *elemento, const char *dotac,
                  const QVariant &credito, const char *extra = "N", const char *codlo = "01001") {
        Insere("DESDIS", {{"DB", 1},           {"PK_DESDIS", ficha},   {"FICHA", ficha},     {"EMPRESA", 1},
                          {"EXTRA", extra},    {"CODLO", codlo},       {"PROGRAMA", "0001"}, {"FUNCAO", "04"},
                          {"SUBFUNCAO", "122"}, {"PROJATIV", projativ}, {"CATEGORIA", "3"},   {"GRUPO", "3"},
                          {"MODALIDADE", "90"}, {"ELEMENTO", elemento}, {"FONGRUPO", "1"},   {"FONCODIGO", "00"},
                          {"VINGRUPO", "100"},  {"CREDITO", credito}},
               {}, {{"DOTAC", QLatin1String(dotac)}});
    }
    // Decree `decreto` numbered `numero`, of `data`, under law `lei` of 20/01/2019, of movement `movimento`.
    void DecretoAoc(int decreto, int numero, const QDate &data, const char *lei, const char *movimento = "S") {
        Insere("CADDECRETO", {{"DB", 1},
                              {"DECRETO", decreto},
                              {"DECRETONUM", QString::number(numero)},
                              {"DTLAN", data},
                              {"LEI", lei},
                              {"DTLEI", QDate(2019, 1, 20)},
                              {"TIPOMOV", movimento}});
    }
    // Alteration `nlanc` of kind `ie` and `valor` on line `ficha`, dated `data`, under `decreto` (null: none).
    void AlteracaoAoc(int nlanc, int ficha, const QDate &data, int ie, const QVariant &decreto, const char *valor) {
        QVariantMap v{{"DB", 1}, {"NLANC", nlanc}, {"FICHA", ficha}, {"DTLAN", data}, {"IE", ie}};
        if (!decreto.isNull())
            v.insert(QStringLiteral("DECRETO"), decreto);
        Insere("DESALD", v, {}, {{"VALOR", QLatin1String(valor)}});
    }
    // A supplementation (kind 3) of `valor` on line `ficha` under decree `decreto` (number 14 + decreto)
    // of law `lei` (of 20/01/2019), dated `data`.
    void SuplementacaoAoc(int decreto, int ficha, const char *lei, const QDate &data, const char *valor) {
        DecretoAoc(decreto, 14 + decreto, data, lei);
        AlteracaoAoc(decreto, ficha, data, 3, decreto, valor);
    }
    // The records of AOC0319.txt but the trailer, without their line numbers.
    QStringList RegistrosAoc() {
        QStringList r;
        for (const QString &l : Linhas("AOC0319.txt"))
            if (!l.startsWith(u"99"))
                r << l.chopped(6);
        return r;
    }
    // ... of the laws and decrees alone (records "90" to "94").
    QStringList LeisAoc() {
        QStringList r;
        for (const QString &l : RegistrosAoc())
            if (l.startsWith(u'9'))
                r << l;
        return r;
    }
};

TEST_F(Aoc2019Test, AocSumsAnAlterationsBalancesOverTheLinesOfItsCategoryGroupAndModality) {
    // lines 10 (3.3.90.30, 1000.00) and 12 (3.3.90.39, 500.00) of one action and source; line 10 raised
    // by 50.00 on 10 March
    LinhaAoc(10, "2001", "30", "1000", "OR");
    LinhaAoc(12, "2001", "39", "500", "OR");
    SuplementacaoAoc(1, 10, "33", QDate(2019, 3, 10), "50");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    // both lines of 3.3.90 count in the entry's balances: 1500.00 before it, 1550.00 after it
    const QString linha = QStringLiteral("0001" "01" "01" "04" "122" "2001");
    const QString alteracao = linha + "339030" "10032019" "001" "01" "0000000050,00";
    const QStringList r = RegistrosAoc();
    ASSERT_GE(r.size(), 3) << r.join(u'\n').toStdString();
    EXPECT_EQ(r.mid(0, 3), QStringList({Reg({"10", linha, "0000001500,00", "0000001550,00", Brancos(35)}),
                                        Reg({"11", alteracao, "0000001500,00", "0000001550,00", Brancos(3)}),
                                        Reg({"12", linha + "339030" "10032019" "001" "01", "100",
                                             "0000000050,00", "0000001500,00", "0000001550,00"})}));
}

// The source of a "12" is the line's group followed by its code as stored: code 869 stays 869 (the
// court form would write "00"), so group 1 and code 869 give 1869, whose first three digits the field
// holds.
TEST_F(Aoc2019Test, AocWritesTheSourceOfAnAlterationAsStored) {
    LinhaAoc(10, "2001", "30", "1000", "OR");
    Exec("UPDATE DESDIS SET FONCODIGO = '869' WHERE FICHA = 10");
    SuplementacaoAoc(1, 10, "33", QDate(2019, 3, 10), "50");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList fontes;
    for (const QString &r : RegistrosAoc())
        if (r.startsWith(u"12"))
            // after type (2), the six codes (17), element (6), date (8), number (3) and kind (2)
            fontes << r.mid(38, 3 + 13);
    EXPECT_EQ(fontes, QStringList({"186" "0000000050,00"}));
}

// The number of an alteration in its day goes on across budget lines while their alterations keep the
// date, and starts again at 1 on another date. The first alteration of a line without dotation of the
// ordinary credit kind, alone under its codes, opens it: a "11" of kind "16" without values and its
// "12" come before the alteration's own records, all under the same number.
TEST_F(Aoc2019Test, AocNumbersTheAlterationsOfADayAcrossLinesAndOpensANewCreditLine) {
    LinhaAoc(10, "2001", "30", "1000", "OR");
    LinhaAoc(20, "2002", "30", "500", "OR");
    LinhaAoc(30, "2003", "30", "0", "OR");
    DecretoAoc(1, 15, QDate(2019, 3, 10), "33");
    DecretoAoc(2, 16, QDate(2019, 3, 12), "33");
    const QDate d10(2019, 3, 10), d12(2019, 3, 12);
    AlteracaoAoc(1, 10, d10, 3, 1, "50");
    AlteracaoAoc(2, 10, d10, 3, 1, "20");
    AlteracaoAoc(3, 20, d10, 3, 1, "30");
    AlteracaoAoc(4, 20, d12, 3, 2, "10");
    AlteracaoAoc(5, 30, d12, 3, 2, "80");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString base = QStringLiteral("0001" "01" "01" "04" "122");
    auto alteracao = [&](const char *acao, const char *data, const char *numero, const char *tipo,
                         const char *valor, const char *antes, const char *depois) {
        const QString chave = base + QLatin1String(acao) + "339030" + QLatin1String(data) + QLatin1String(numero) +
                              QLatin1String(tipo);
        return QStringList({Reg({"11", chave, QLatin1String(valor), QLatin1String(antes), QLatin1String(depois),
                                 Brancos(3)}),
                            Reg({"12", chave, "100", QLatin1String(valor), QLatin1String(antes),
                                 QLatin1String(depois)})});
    };
    const QString z = QStringLiteral("0000000000,00");
    QStringList esperado;
    esperado << Reg({"10", base + "2001", "0000001000,00", "0000001070,00", Brancos(35)})
             << alteracao("2001", "10032019", "001", "01", "0000000050,00", "0000001000,00", "0000001050,00")
             << alteracao("2001", "10032019", "002", "01", "0000000020,00", "0000001050,00", "0000001070,00")
             << Reg({"10", base + "2002", "0000000500,00", "0000000540,00", Brancos(35)})
             << alteracao("2002", "10032019", "003", "01", "0000000030,00", "0000000500,00", "0000000530,00")
             << alteracao("2002", "12032019", "001", "01", "0000000010,00", "0000000530,00", "0000000540,00")
             << Reg({"10", base + "2003", z, "0000000080,00", Brancos(35)})
             << alteracao("2003", "12032019", "002", "16", "0000000000,00", "0000000000,00", "0000000000,00")
             << alteracao("2003", "12032019", "002", "01", "0000000080,00", "0000000000,00", "0000000080,00");
    QStringList registros;
    for (const QString &r : RegistrosAoc())
        if (!r.startsWith(u'9'))
            registros << r;
    EXPECT_EQ(registros, esperado);
}

// The budget lines of "10" come grouped by their six codes, in the order of those codes as the database
// sorts them: the organ's and the unit's court codes are numbers, so unit 3 comes before unit 10.
TEST_F(Aoc2019Test, AocWritesTheBudgetLinesInTheOrderOfTheirCodesWithTheUnitCodeAsANumber) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (10, 1, '01', '001', '10', '01010', 'SAUDE', 10)");
    // line 11 of unit 10 (200.00) raised by 20.00 on 11 March; line 10 of unit 3 (1000.00) by 50.00 on 12 March
    LinhaAoc(10, "2001", "30", "1000", "OR", "N", "01003");
    LinhaAoc(11, "2001", "30", "200", "OR", "N", "01010");
    SuplementacaoAoc(1, 11, "33", QDate(2019, 3, 11), "20");
    SuplementacaoAoc(2, 10, "33", QDate(2019, 3, 12), "50");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    auto registros = [](const char *unidade, const char *dia, const char *valor, const char *antes,
                        const char *depois) {
        const QString linha = QStringLiteral("0001" "01") + unidade + "04" "122" "2001";
        const QString inicio = linha + "339030" + dia + "032019" "001" "01";
        return QStringList{Reg({"10", linha, antes, depois, Brancos(35)}),
                           Reg({"11", inicio, valor, antes, depois, Brancos(3)}),
                           Reg({"12", inicio, "100", valor, antes, depois})};
    };
    QStringList alteracoes;
    for (const QString &r : RegistrosAoc())
        if (!r.startsWith(u'9'))
            alteracoes << r;
    EXPECT_EQ(alteracoes, registros("03", "12", "0000000050,00", "0000001000,00", "0000001050,00") +
                              registros("10", "11", "0000000020,00", "0000000200,00", "0000000220,00"));
}

TEST_F(Aoc2019Test, AocTypesNoCreditKindAsNoneAndItsLawsAndDecreesReadTheKindsAsStored) {
    // lines of no dotation, each its own action: 2011 without credit kind, 2012 "or", 2013 "es", 2014 "OR"
    // on a line whose budgetary flag is "n"; each supplemented by 50.00 under its own decree and law
    // (41 to 44; 41, 42 and 44 authorising laws)
    const struct {
        int ficha;
        const char *projativ;
        QVariant credito;
        const char *extra, *lei;
    } linhas[] = {{11, "2011", QVariant(), "N", "41"},
                  {12, "2012", "or", "N", "42"},
                  {13, "2013", "es", "N", "43"},
                  {14, "2014", "OR", "n", "44"}};
    int d = 0;
    for (const auto &l : linhas) {
        ++d;
        LinhaAoc(l.ficha, l.projativ, "39", "0", l.credito, l.extra);
        SuplementacaoAoc(d, l.ficha, l.lei, QDate(2019, 3, 9 + d), "50");
        if (qstrcmp(l.lei, "43") != 0)
            Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", d}, {"LEI", l.lei}, {"DTLEI", QDate(2019, 1, 20)}});
    }
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString zeros = QStringLiteral("0000000000,00");
    auto acao = [](const char *projativ) { return QStringLiteral("0001" "01" "01" "04" "122") + projativ; };
    auto registros = [&](const char *projativ, int dia, bool novaFonte, const char *tipo) {
        return RegistrosAocDeUmaLinha(acao(projativ), acao(projativ) + "339039" + N(dia, 2) + "032019" "001",
                                      novaFonte, QLatin1String(tipo));
    };
    QStringList esperado;
    // no credit kind: no type, no new source; "or" and "OR": ordinary, new sources; "es": special, none
    esperado << registros("2011", 10, false, "00") << registros("2012", 11, true, "01")
             << registros("2013", 12, false, "05") << registros("2014", 13, true, "01");
    // the laws: only law 44 of an "OR" line (whatever the line's flag); no special-credit law ("es");
    // the decrees 15 to 18 without a credit kind ("0"): no line of "N" with "OR", "ES" or "EX" as stored
    esperado << Reg({"90", "000044", "20012019", zeros, Brancos(51)});
    for (int dec = 15; dec <= 18; ++dec)
        esperado << Reg({"94", N(dec, 4) + "19", N(dec - 5, 2) + "032019", "0000000050,00", "0", Brancos(50)});
    EXPECT_EQ(RegistrosAoc(), esperado);
}

// Every alteration of a budgetary line of the month has its records "11" and "12" and counts in the
// balances, whether its decree is registered, unregistered or not given at all; only a registered decree
// is reported ("94").
TEST_F(Aoc2019Test, AocReportsTheAlterationsOfAnyDecreeRegisteredOrNot) {
    LinhaAoc(10, "2001", "39", "1000", "OR");
    // decree 1 (number 15) registered; decree 2 without a row; the third alteration names no decree
    SuplementacaoAoc(1, 10, "33", QDate(2019, 3, 5), "50");
    AlteracaoAoc(2, 10, QDate(2019, 3, 6), 3, 2, "30");
    AlteracaoAoc(3, 10, QDate(2019, 3, 7), 3, QVariant(), "20");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString linha = QStringLiteral("0001" "01" "01" "04" "122" "2001");
    QStringList esperado{Reg({"10", linha, "0000001000,00", "0000001100,00", Brancos(35)})};
    // each supplementation (kind "01") with the balances of the action's lines of 3.3.90 before and after it
    const struct {
        const char *data, *valor, *antes, *depois;
    } alteracoes[] = {{"05032019", "0000000050,00", "0000001000,00", "0000001050,00"},
                      {"06032019", "0000000030,00", "0000001050,00", "0000001080,00"},
                      {"07032019", "0000000020,00", "0000001080,00", "0000001100,00"}};
    for (const auto &a : alteracoes) {
        const QString inicio = linha + "339039" + QLatin1String(a.data) + "001" "01";
        esperado << Reg({"11", inicio, QLatin1String(a.valor), QLatin1String(a.antes), QLatin1String(a.depois),
                         Brancos(3)})
                 << Reg({"12", inicio, "100", QLatin1String(a.valor), QLatin1String(a.antes),
                         QLatin1String(a.depois)});
    }
    esperado << Reg({"94", "001519", "05032019", "0000000050,00", "1", Brancos(50)});
    EXPECT_EQ(RegistrosAoc(), esperado);
}

// An alteration made under no decree is under no other decree than any: on a new credit line (no
// dotation, ordinary credit) an earlier alteration under a decree holds its new source back no more than
// it holds back one of the same decree, so both alterations open the source ("16") before their own
// records.
TEST_F(Aoc2019Test, AocOpensTheSourceOfANewLineAlsoForAnAlterationUnderNoDecree) {
    LinhaAoc(30, "2003", "30", "0", "OR");
    DecretoAoc(1, 15, QDate(2019, 3, 5), "33");
    AlteracaoAoc(1, 30, QDate(2019, 3, 5), 3, 1, "40");
    AlteracaoAoc(2, 30, QDate(2019, 3, 12), 3, QVariant(), "80");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString linha = QStringLiteral("0001" "01" "01" "04" "122" "2003");
    const QString z = QStringLiteral("0000000000,00");
    auto alteracao = [&](const char *data, const char *tipo, const QString &valor, const QString &antes,
                         const QString &depois) {
        const QString inicio = linha + "339030" + QLatin1String(data) + "001" + QLatin1String(tipo);
        return QStringList({Reg({"11", inicio, valor, antes, depois, Brancos(3)}),
                            Reg({"12", inicio, "100", valor, antes, depois})});
    };
    QStringList esperado{Reg({"10", linha, z, "0000000120,00", Brancos(35)})};
    esperado << alteracao("05032019", "16", z, z, z)
             << alteracao("05032019", "01", "0000000040,00", z, "0000000040,00")
             << alteracao("12032019", "16", z, z, z)
             << alteracao("12032019", "01", "0000000080,00", "0000000040,00", "0000000120,00");
    QStringList registros;
    for (const QString &r : RegistrosAoc())
        if (!r.startsWith(u'9'))
            registros << r;
    EXPECT_EQ(registros, esperado);
}

// A decree's kind of credit ("94") is told by its alterations of any month: a decree that supplemented
// an ordinary line in February and opens a special credit in March is of kind "1". A law of the
// multi-year plan is reported ("93") also when it is the budget law.
TEST_F(Aoc2019Test, AocTellsADecreesCreditKindByItsAlterationsOfAnyMonthAndTakesTheBudgetLawAsAPlanLaw) {
    LinhaAoc(10, "2001", "39", "1000", "OR");
    LinhaAoc(11, "2002", "39", "0", "ES");
    DecretoAoc(1, 15, QDate(2019, 2, 10), "33");
    AlteracaoAoc(1, 10, QDate(2019, 2, 10), 3, 1, "40");
    AlteracaoAoc(2, 11, QDate(2019, 3, 12), 1, 1, "60");
    // the budget law 77 is also the plan law of decree 1
    Exec("DELETE FROM PARAMORC");
    Exec("DELETE FROM PPA_CADASTRO");
    Insere("PARAMORC", {{"DB", 1}, {"LEI", "77"}, {"ANO", "2019"}});
    Insere("PPA_CADASTRO",
           {{"DB", 1}, {"LEI", "77"}, {"DTLEI", QDate(2018, 12, 20)}, {"DECRETO", "1"}, {"EXERCDECRETO", "2019"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    // the special credit's law 33 with its decree's special credits (60.00); the plan law 77; decree 15
    // of the year's credits (40.00 and 60.00), of kind "1"
    EXPECT_EQ(LeisAoc(), QStringList({Reg({"91", "000033", "20012019", "0000000060,00", QString(51, u'0')}),
                                    Reg({"93", "000077", "20122018", Brancos(64)}),
                                    Reg({"94", "001519", "10022019", "0000000100,00", "1", Brancos(50)})}));
}

// The laws and decrees are told by the alterations of their decrees on a line of the budget register:
// line 99 has no row. Decree 15 (law 61, the reallocation law; decree 1 of plan law 80) supplements and
// reallocates line 99 alone in March, so it has no record "94" and brings no "92" nor "93"; decree 16
// supplements line 10 by 40.00 in March and line 99 by 25.00 in February, its "94" of 40.00. Under the
// 2020 rules every alteration of a decree counts, its line registered or not.
TEST_F(Aoc2019Test, AocTellsItsLawsAndDecreesByTheAlterationsOnRegisteredLinesAlone) {
    LinhaAoc(10, "2001", "39", "1000", "OR");
    DecretoAoc(1, 15, QDate(2019, 3, 5), "61");
    AlteracaoAoc(1, 99, QDate(2019, 3, 5), 3, 1, "30");
    AlteracaoAoc(4, 99, QDate(2019, 3, 6), 9, 1, "50");
    DecretoAoc(2, 16, QDate(2019, 3, 10), "33");
    AlteracaoAoc(2, 10, QDate(2019, 3, 10), 3, 2, "40");
    AlteracaoAoc(3, 99, QDate(2019, 2, 5), 3, 2, "25");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "61"}, {"DTLEI", QDate(2019, 1, 20)},
                        {"LEI_REMANEJAMENTO", "S"}});
    Exec("DELETE FROM PPA_CADASTRO");
    Insere("PPA_CADASTRO",
           {{"DB", 1}, {"LEI", "80"}, {"DTLEI", QDate(2018, 12, 20)}, {"DECRETO", "1"}, {"EXERCDECRETO", "2019"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(LeisAoc(), QStringList({Reg({"94", "001619", "10032019", "0000000040,00", "1", Brancos(50)})}));
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"AOC"}));
    EXPECT_EQ(LeisAoc(), QStringList({Reg({"92", "000061", "20012019", "0000000000,00", Brancos(51)}),
                                    Reg({"93", "000080", "20122018", Brancos(64)}),
                                    Reg({"94", "001519", "05032019", "0000000030,00", "0", Brancos(50)}),
                                    Reg({"94", "001619", "10032019", "0000000065,00", "1", Brancos(50)})}));
}

// The special-credit laws ("91") are distinct by law, date and value, in that order: law 5 comes before
// law 7 though law 7's credit was opened first.
TEST_F(Aoc2019Test, AocWritesTheSpecialCreditLawsInTheOrderOfTheirNumbers) {
    LinhaAoc(11, "2002", "39", "0", "ES");
    DecretoAoc(1, 15, QDate(2019, 3, 5), "7");
    DecretoAoc(2, 16, QDate(2019, 3, 10), "5");
    AlteracaoAoc(1, 11, QDate(2019, 3, 5), 1, 1, "60");
    AlteracaoAoc(2, 11, QDate(2019, 3, 10), 1, 2, "40");
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList especiais;
    for (const QString &r : LeisAoc())
        if (r.startsWith(u"91"))
            especiais << r;
    EXPECT_EQ(especiais,
              QStringList({Reg({"91", "000005", "20012019", "0000000040,00", QString(51, u'0')}),
                           Reg({"91", "000007", "20012019", "0000000060,00", QString(51, u'0')})}));
}

// The reallocation law ("92") is the authorising law marked 'S' as stored: one marked 's' is none.
TEST_F(Aoc2019Test, AocTakesTheReallocationLawByItsMarkAsStored) {
    LinhaAoc(10, "2001", "39", "1000", "OR");
    DecretoAoc(1, 15, QDate(2019, 3, 10), "61");
    AlteracaoAoc(1, 10, QDate(2019, 3, 10), 9, 1, "50");
    for (const auto &[pk, lei, marca] : {std::tuple{1, "60", "s"}, std::tuple{2, "61", "S"}})
        Insere("AUTORCAM", {{"DB", 1},
                            {"PK_AUTORCAM", pk},
                            {"LEI", lei},
                            {"DTLEI", QDate(2019, 1, 20)},
                            {"LEI_REMANEJAMENTO", marca}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(LeisAoc(), QStringList({Reg({"92", "000061", "20012019", "0000000000,00", Brancos(51)})}));
}

// The reallocation law is reported in every month in which a registered decree has a reallocation,
// also after an earlier month that had one (February here).
TEST_F(Aoc2019Test, AocReportsTheReallocationLawInEveryMonthWithAReallocation) {
    LinhaAoc(10, "2001", "39", "1000", "OR");
    DecretoAoc(1, 15, QDate(2019, 2, 10), "61");
    AlteracaoAoc(1, 10, QDate(2019, 2, 10), 9, 1, "50");
    DecretoAoc(2, 16, QDate(2019, 3, 10), "61");
    AlteracaoAoc(2, 10, QDate(2019, 3, 10), 9, 2, "-50");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "61"}, {"DTLEI", QDate(2019, 1, 20)},
                        {"LEI_REMANEJAMENTO", "S"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(LeisAoc(), QStringList({Reg({"92", "000061", "20012019", "0000000000,00", Brancos(51)})}));
}

// The reallocation law is the marked row alone: an unmarked law is none, whatever its number and date
// (172 of 15/04/2020 here).
TEST_F(Aoc2019Test, AocTakesNoUnmarkedLawForTheReallocationLaw) {
    LinhaAoc(10, "2001", "39", "1000", "OR");
    DecretoAoc(1, 15, QDate(2019, 3, 10), "61");
    AlteracaoAoc(1, 10, QDate(2019, 3, 10), 9, 1, "50");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "61"}, {"DTLEI", QDate(2019, 1, 20)},
                        {"LEI_REMANEJAMENTO", "S"}});
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 2}, {"LEI", "172"}, {"DTLEI", QDate(2020, 4, 15)},
                        {"LEI_REMANEJAMENTO", "N"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(LeisAoc(), QStringList({Reg({"92", "000061", "20012019", "0000000000,00", Brancos(51)})}));
}

// A month is one of reallocations only by a reallocation under a registered decree: one whose decree
// has no row, or that names none, brings no record "92".
TEST_F(Aoc2019Test, AocReportsNoReallocationLawForAReallocationWithoutRegisteredDecree) {
    LinhaAoc(10, "2001", "39", "1000", "OR");
    AlteracaoAoc(1, 10, QDate(2019, 3, 10), 9, 7, "50");
    AlteracaoAoc(2, 10, QDate(2019, 3, 11), 9, QVariant(), "-50");
    Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", 1}, {"LEI", "61"}, {"DTLEI", QDate(2019, 1, 20)},
                        {"LEI_REMANEJAMENTO", "S"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(LeisAoc(), QStringList());
}

// A reallocation (kind 9) is typed by its sign alone, "13" adding and "14" taking away, whatever the
// movement its decree records (a transposition 'T' too); kinds 7 and 8 are "17" taking away and "18"
// adding.
TEST_F(Aoc2019Test, AocTypesAReallocationByItsSignWhateverItsDecreesMovement) {
    const struct {
        int decreto;
        const char *projativ, *movimento;
        int ie;
        const char *valor, *tipo2019, *tipo2020;
    } casos[] = {{1, "2001", "T", 9, "50", "13", "15"}, {2, "2002", "T", 9, "-50", "14", "09"},
                 {3, "2003", "R", 9, "50", "13", "13"}, {4, "2004", "S", 9, "-50", "14", "14"},
                 {5, "2005", "T", 8, "50", "18", "18"}, {6, "2006", "S", 7, "-50", "17", "17"}};
    for (const auto &c : casos) {
        // each on a line of its own action with a dotation of 1000.00, all dated 10 March
        LinhaAoc(10 + c.decreto, c.projativ, "39", "1000", "OR");
        DecretoAoc(c.decreto, 20 + c.decreto, QDate(2019, 3, 10), "50", c.movimento);
        AlteracaoAoc(c.decreto, 10 + c.decreto, QDate(2019, 3, 10), c.ie, c.decreto, c.valor);
    }
    // the kind of change of every record "11" and "12" (after type 2, the six codes 17, element 6, date 8
    // and counter 3), in the order of the actions
    auto tipos = [&] {
        QStringList t;
        for (const QString &r : RegistrosAoc())
            if (r.startsWith(u"11") || r.startsWith(u"12"))
                t << r.left(2) + u':' + r.mid(36, 2);
        return t;
    };
    QStringList esperado2019, esperado2020;
    for (const auto &c : casos)
        for (const char *registro : {"11", "12"}) {
            esperado2019 << QLatin1String(registro) + u':' + QLatin1String(c.tipo2019);
            esperado2020 << QLatin1String(registro) + u':' + QLatin1String(c.tipo2020);
        }
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(tipos(), esperado2019);
    // 2020 types a transposition by its decree's movement
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"AOC"}));
    EXPECT_EQ(tipos(), esperado2020);
}

// ANL's records "10" and "11" carry the number of the annulled commitment (45); its record "12" (the
// annulment by works) carries the annulment row's own number (46), in 2019 and 2018 as in 2020.
TEST_F(Mensal2019Test, AnlWorksRecordCarriesTheAnnulmentsOwnNumber) {
    Obra(7, 70, QStringLiteral("01003"));
    Empenho2019(1, 45, "51", "1000", {{"CODOBRA", 70}});
    Empenho2019(2, 46, "51", "-100", {{"PKEMPA", 1}, {"CODOBRA", 70}});
    const struct {
        int ano;
        const char *numero;
    } casos[] = {{2019, "000046"}, {2018, "000046"}, {2020, "000046"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        std::unique_ptr<TDmArqs_2020> g = c.ano == 2020 ? Novo2020Em2019() : NovoDe2019Ou2018(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
        QStringList numeros;
        for (const QString &r : Linhas(QStringLiteral("ANL0319.txt")))
            if (!r.startsWith(u"99"))
                numeros << r.left(2) + u'|' + r.mid(27, 6);
        // the annulment, its source and its works, each after its classification (27 characters)
        EXPECT_EQ(numeros, QStringList({"10|000045", "11|000045", QStringLiteral("12|") + c.numero}));
    }
}

} // namespace

namespace {

// ---- AOC: the budget of every entity of the database, each line under its own entity's court codes

TEST_F(Mensal2019Test, AocWritesTheLinesOfEveryEntityUnderTheirOwnOrgan) {
    // the council (entity 2, court organ 2) beside the city hall, each with a line of program 0050,
    // 04.122, action 2001, 3.3.90.39, source 1.00.100 in a unit of court code 1: the city hall's line 60
    // of 1000.00 supplemented by 50.00 on 5 March, the council's line 70 of 400.00 by 30.00 on 6 March
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 2, 'CAMARA', 2, "
         "2, 1)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (9, 1, '02', '001', '01', '02001', 'SECRETARIA DA CAMARA', 1)");
    const struct {
        int ficha, empresa;
        const char *codlo, *dotac, *valor;
        QDate data;
    } linhas[] = {{60, 1, "01001", "1000", "50", QDate(2019, 3, 5)},
                  {70, 2, "02001", "400", "30", QDate(2019, 3, 6)}};
    for (const auto &l : linhas) {
        Insere("DESDIS",
               {{"DB", 1},
                {"PK_DESDIS", l.ficha},
                {"FICHA", l.ficha},
                {"EMPRESA", l.empresa},
                {"EXTRA", "N"},
                {"CODLO", l.codlo},
                {"PROGRAMA", "0050"},
                {"FUNCAO", "04"},
                {"SUBFUNCAO", "122"},
                {"PROJATIV", "2001"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "39"},
                {"FONGRUPO", "1"},
                {"FONCODIGO", "00"},
                {"VINGRUPO", "100"},
                {"CREDITO", "OR"}},
               {}, {{"DOTAC", QLatin1String(l.dotac)}});
        Insere("CADDECRETO", {{"DB", 1},
                              {"DECRETO", l.ficha},
                              {"DECRETONUM", QString::number(l.ficha)},
                              {"DTLAN", l.data},
                              {"LEI", "33"},
                              {"DTLEI", QDate(2019, 1, 20)},
                              {"TIPOMOV", "S"}});
        Insere("DESALD",
               {{"DB", 1},
                {"NLANC", l.ficha},
                {"FICHA", l.ficha},
                {"DTLAN", l.data},
                {"IE", 3},
                {"DECRETO", l.ficha}},
               {}, {{"VALOR", QLatin1String(l.valor)}});
    }
    // the records of the lines of program 0050, without their sequence numbers
    auto registros = [&] {
        QStringList r;
        for (const QString &l : Linhas("AOC0319.txt"))
            if ((l.startsWith(u"10") || l.startsWith(u"11") || l.startsWith(u"12")) && l.mid(2, 4) == u"0050")
                r << l.chopped(6);
        return r;
    };
    const QString acao = QStringLiteral("04") + "122" + "2001";
    const QString prefeitura = QStringLiteral("0050") + "01" + "01" + acao,
                  camara = QStringLiteral("0050") + "02" + "01" + acao;
    // the city hall's run, and for 2019 the consolidated one, whose budget is the same
    for (const auto &[ano, entidades] :
         {std::pair{2020, "1"}, std::pair{2019, "1"}, std::pair{2019, "1,2"}, std::pair{2018, "1"}}) {
        SCOPED_TRACE(QStringLiteral("%1, entities %2").arg(ano).arg(QLatin1String(entidades)).toStdString());
        // 2018 writes the element without its last two digits
        const QString elemento = ano == 2018 ? QStringLiteral("339000") : QStringLiteral("339039");
        const QString daPrefeitura = prefeitura + elemento + "05032019" + "001" + "01",
                      daCamara = camara + elemento + "06032019" + "001" + "01";
        std::unique_ptr<TDmArqs_2020> g;
        if (ano == 2020)
            g = Novo2020Em2019();
        else
            g = NovoDe2019Ou2018(ano);
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}, QStringLiteral("03 - MARÇO"), QLatin1String(entidades)));
        EXPECT_EQ(
            registros(),
            QStringList(
                {Reg({"10", prefeitura, "0000001000,00", "0000001050,00", Brancos(35)}),
                 Reg({"11", daPrefeitura, "0000000050,00", "0000001000,00", "0000001050,00", Brancos(3)}),
                 Reg({"12", daPrefeitura, "100", "0000000050,00", "0000001000,00", "0000001050,00"}),
                 Reg({"10", camara, "0000000400,00", "0000000430,00", Brancos(35)}),
                 Reg({"11", daCamara, "0000000030,00", "0000000400,00", "0000000430,00", Brancos(3)}),
                 Reg({"12", daCamara, "100", "0000000030,00", "0000000400,00", "0000000430,00"})}));
    }
}

} // namespace

namespace {

// The texts of the works checks of EMP: M.EMP.0005 names the commitment of element 51 without works,
// M.EMP.0006 the works without unit of a commitment of element 51, each on the line of the record that
// follows the check; a commitment of another element that names that works is not checked.
TEST_F(Mensal2019Test, EmpWorksChecksNameTheCommitmentOrTheWorks) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 1, 81, '2019', 1, NULL, 'PRACA', 100.00)");
    Empenho2019(1, 51, "51", "100");
    Empenho2019(2, 52, "51", "200", {{"CODOBRA", 81}});
    Empenho2019(3, 53, "39", "300", {{"CODOBRA", 81}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    // 51: 10, 11 (the check at line 3); 52: 10, 11, 12 (the check at line 5); 53: 10, 11, 12
    ASSERT_EQ(Linhas("EMP0319.txt").size(), 9);
    EXPECT_EQ(LogOrdenado(*g, "EMP0319.txt"),
              QStringList({"M.EMP.0005|E|EMP0319.txt|3|Não foi informado o código da Obra quando o Elemento de "
                           "despesa é igual a 51|Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe o n.º "
                           "da Obra para o Empenho 51",
                           "M.EMP.0006|E|EMP0319.txt|5|Não foi informado o código da Unidade Executora da "
                           "Obra.|Entre no Vazadu Zorodi > Cadastros Auxiliares > 15 - Cadastro de Obras e informe "
                           "a Unidade Executora da Obra nº 81"}));
}

} // namespace
