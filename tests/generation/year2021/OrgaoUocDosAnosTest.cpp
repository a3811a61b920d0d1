// The monthly ORGAO and UOC of each exercise on one database: a responsible person's telephone is the
// area code and the number concatenated as texts, so none (ten zeros) when either is null while an empty
// one adds nothing, and the street and number none when the street is null (2025 and 2024 take an
// empty part for a null one); an entity of a type the court
// table does not map takes the type of its first unit in use, which the plan actions of that exercise's
// own plan tables put in use; UOC's units, the rows its union keeps once, come sorted by organ, unit, name
// and consolidation number.
#include "generation/year2021/MensalDosAnos.h"

#include <QMap>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

class OrgaoUocDosAnosTest : public MensalDosAnosTestBase {
protected:
    void SetUp() override {
        MensalDosAnosTestBase::SetUp();
        Exec("UPDATE DESDIS SET CODLO = '01001'"); // the budget unit UOC lists
        Exec("UPDATE TABEMPRESA SET COD_UNID = 1");
    }
};

TEST_F(OrgaoUocDosAnosTest, EachExerciseBuildsTheTelephoneFromItsAreaCodeAndNumber) {
    // Five managers in office from 2018 to 2026, in this order: both parts; area code null; area code
    // empty; number null; number empty.
    const QString gestor = QStringLiteral("1 - Gestor/Ordenador Despesa");
    Responsavel(1, gestor, "2018-01-01", "2026-12-31", {{"DDDFONE", "62"}, {"FONE", "32221234"}});
    Responsavel(2, gestor, "2018-01-01", "2026-12-31", {{"FONE", "32221234"}});
    Responsavel(3, gestor, "2018-01-01", "2026-12-31", {{"FONE", "32221234"}});
    Responsavel(4, gestor, "2018-01-01", "2026-12-31", {{"DDDFONE", "62"}});
    Responsavel(5, gestor, "2018-01-01", "2026-12-31", {{"DDDFONE", "62"}});
    Exec("UPDATE RESPONSAVEIS SET DDDFONE = '' WHERE CODIGO = 3");
    Exec("UPDATE RESPONSAVEIS SET FONE = '' WHERE CODIGO = 5");
    const QString zeros(10, u'0');
    // text concatenation: a null part makes the whole null, an empty one adds nothing
    const QStringList concatenados{"6232221234", zeros, "0032221234", zeros, "0000000062"};
    // 2025 and 2024: an empty part is missing as well
    const QStringList soComAsDuas{"6232221234", zeros, zeros, zeros, zeros};

    const struct {
        int ano;
        QStringList fones;
    } casos[] = {
        {2026, concatenados},
        {2025, soComAsDuas},
        {2024, soComAsDuas},
        {2023, concatenados},
        {2022, concatenados},
        {2021, concatenados},
        {2020, concatenados},
        {2019, concatenados},
        {2018, concatenados},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = NovoDoAno(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
        QStringList orgao;
        for (const QString &f : c.fones)
            orgao << QStringLiteral("10:") + f;
        EXPECT_EQ(FonesDosResponsaveis(QStringLiteral("ORGAO.TXT")), orgao);
        // every unit repeats the entity's managers, each in a record "11"
        QStringList uoc;
        for (const QString &f : c.fones)
            uoc << QStringLiteral("11:") + f;
        const QStringList escritos =
            FonesDosResponsaveis(QStringLiteral("UOC03%1.txt").arg(c.ano % 100, 2, 10, QChar(u'0')));
        ASSERT_FALSE(escritos.isEmpty());
        ASSERT_EQ(escritos.size() % uoc.size(), 0);
        for (qsizetype i = 0; i < escritos.size(); i += uoc.size())
            EXPECT_EQ(escritos.mid(i, uoc.size()), uoc);
    }
}

// The street and number is the street, "," and the number, the number 0 when it is null: none when the
// street is null, also when the number is set; an empty street leaves ",10" and an empty number
// "RUA A," (2025 and 2024 take an empty street or number for a null one).
TEST_F(OrgaoUocDosAnosTest, EachExerciseWritesTheStreetAndNumberOfAStreetOrNumberNullOrEmpty) {
    const QString gestor = QStringLiteral("1 - Gestor/Ordenador Despesa");
    // street null; street empty; number null; number empty
    Responsavel(1, gestor, "2018-01-01", "2026-12-31", {{"NUMERO", "10"}});
    Responsavel(2, gestor, "2018-01-01", "2026-12-31", {{"NUMERO", "10"}});
    Responsavel(3, gestor, "2018-01-01", "2026-12-31", {{"ENDERECO", "RUA A"}});
    Responsavel(4, gestor, "2018-01-01", "2026-12-31", {{"ENDERECO", "RUA A"}});
    Exec("UPDATE RESPONSAVEIS SET ENDERECO = '' WHERE CODIGO = 2");
    Exec("UPDATE RESPONSAVEIS SET NUMERO = '' WHERE CODIGO = 4");
    auto s = [](const char *t) { return QString::fromLatin1(t).leftJustified(50); };
    const QStringList concatenados{s(""), s(",10"), s("RUA A,0"), s("RUA A,")};
    const QStringList vaziosNulos{s(""), s(""), s("RUA A,0"), s("RUA A,0")};
    const struct {
        int ano;
        QStringList logradouros;
    } casos[] = {
        {2026, concatenados},
        {2025, vaziosNulos},
        {2024, vaziosNulos},
        {2023, concatenados},
        {2022, concatenados},
        {2021, concatenados},
        {2020, concatenados},
        {2019, concatenados},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = NovoDoAno(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
        QStringList orgao;
        for (const QString &l : Linhas(QStringLiteral("ORGAO.TXT")))
            if (l.startsWith(u"10"))
                orgao << l.mid(197, 50);
        EXPECT_EQ(orgao, c.logradouros);
        QStringList uoc;
        for (const QString &l :
             Linhas(QStringLiteral("UOC03%1.txt").arg(c.ano % 100, 2, 10, QChar(u'0'))))
            if (l.startsWith(u"11"))
                uoc << l.mid(134, 50);
        ASSERT_FALSE(uoc.isEmpty());
        EXPECT_EQ(uoc.mid(0, 4), c.logradouros);
    }
}

// The house number follows the street's comma as stored in every exercise: a leading blank stays
// (" 12" gives "RUA A, 12"), a trailing one too, in ORGAO and in UOC's record "11" alike.
TEST_F(OrgaoUocDosAnosTest, EachExerciseWritesTheHouseNumberAsStoredAfterTheComma) {
    const QString gestor = QStringLiteral("1 - Gestor/Ordenador Despesa");
    Responsavel(1, gestor, "2018-01-01", "2026-12-31", {{"ENDERECO", "RUA A"}, {"NUMERO", " 12"}});
    Responsavel(2, gestor, "2018-01-01", "2026-12-31", {{"ENDERECO", "RUA B"}, {"NUMERO", "7 "}});
    auto s = [](const char *t) { return QString::fromLatin1(t).leftJustified(50); };
    const QStringList esperados{s("RUA A, 12"), s("RUA B,7 ")};
    for (int ano = 2018; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
        QStringList orgao;
        for (const QString &l : Linhas(QStringLiteral("ORGAO.TXT")))
            if (l.startsWith(u"10"))
                orgao << l.mid(197, 50);
        EXPECT_EQ(orgao, esperados);
        QStringList uoc;
        for (const QString &l : Linhas(QStringLiteral("UOC03%1.txt").arg(ano % 100, 2, 10, QChar(u'0'))))
            if (l.startsWith(u"11"))
                uoc << l.mid(134, 50);
        ASSERT_GE(uoc.size(), 2);
        EXPECT_EQ(uoc.mid(0, 2), esperados);
    }
}

// An autarchy (type 3) without budget rows: unit 02 is in use through an action of the older plan table
// PPA_ACOES (same power, organ and unit), unit 03 through one of the 2026 plan tables (PLA_PPAACOES by
// the unit's key); each exercise reads its own.
TEST_F(OrgaoUocDosAnosTest, AnUnmappedEntityTypeIsThatOfAUnitInUseByTheExercisesPlanTables) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3, NOME = 'AUTARQUIA' WHERE EMPRESA = 1");
    Exec("DELETE FROM DESDIS");
    Exec("DELETE FROM DESCON");
    Exec("DELETE FROM RECDIS");
    for (const auto &[pk, unidade, codtce] : {std::tuple{2, "02", "5"}, std::tuple{3, "03", "9"}})
        Insere(QStringLiteral("TABUNIDADE"), {{"DB", 1},
                                              {"PK_TABUNIDADE", pk},
                                              {"PODER", "01"},
                                              {"ORGAO", "001"},
                                              {"UNIDADE", unidade},
                                              {"CODLO", QStringLiteral("01001") + QLatin1String(unidade)},
                                              {"NOME", QStringLiteral("UNIDADE %1").arg(pk)},
                                              {"CODAUDESP", pk},
                                              {"CODTCE", codtce}});
    Insere("PPA_ACOES", {{"DB", 1},
                         {"CODACAO", 1},
                         {"EMPRESA", 1},
                         {"PODER", "01"},
                         {"ORGAO", "001"},
                         {"UNIDADE", "02"},
                         {"TIPO_LANC", "NV"}});
    Insere("PLA_PPAACOES", {{"DB", 1}, {"PK_PLA_PPAACOES", 1}, {"EMPRESA", 1}, {"FK_TABUNIDADE", 3}});
    const struct {
        int ano;
        const char *tipo;
    } casos[] = {
        {2026, "09"},
        {2025, "05"},
        {2024, "05"},
        {2023, "05"},
        {2022, "05"},
        {2021, "05"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = NovoDoAno(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}));
        EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(81, 2), QLatin1String(c.tipo));
    }
}

// A consolidated run of two entities of one court organ: UOC lists the units of both, each followed by
// the persons of every chosen entity of its organ (its filter names the organ alone), under the unit's
// own code; the run for one of them lists its own units and persons alone (shown for 2019).
TEST_F(OrgaoUocDosAnosTest, UocOfAConsolidatedRunGivesEachUnitThePersonsOfEveryEntityOfItsOrgan) {
    // the fund (entity 2) of the city hall's court organ 01, with a budget in its own unit 05
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 2, 'FUNDO', 1, 5, "
         "5)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (7, 1, '01', '002', '01', '02001', 'FUNDO', 5)");
    Exec(
        "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, CODLO) VALUES (9, 1, 9, 2, 'N', '02001')");
    const QString gestor = QStringLiteral("1 - Gestor/Ordenador Despesa");
    Responsavel(1, gestor, "2018-01-01", "2026-12-31");
    Responsavel(2, gestor, "2018-01-01", "2026-12-31", {{"EMPRESA", 2}});
    // "type/organ/unit/CPF" of the records, the persons of a unit by their CPF
    auto registros = [this](int ano) {
        QStringList r;
        for (const QString &l : Linhas(QStringLiteral("UOC03%1.txt").arg(ano % 100, 2, 10, QChar(u'0'))))
            if (l.startsWith(u"10") || l.startsWith(u"11"))
                r << l.left(2) + u'/' + l.mid(2, 2) + u'/' + l.mid(4, 2) +
                         (l.startsWith(u"11") ? u'/' + l.mid(6, 11) : QString());
        return r;
    };
    const QString um = QStringLiteral("00000000001"), dois = QStringLiteral("00000000002");
    for (const int ano : {2020, 2019, 2018}) {
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"UOC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1,2")));
        QStringList consolidado = registros(ano);
        // the persons of one pass come in no set order
        if (consolidado.size() == 6) {
            std::sort(consolidado.begin() + 1, consolidado.begin() + 3);
            std::sort(consolidado.begin() + 4, consolidado.end());
        }
        EXPECT_EQ(consolidado, QStringList({"10/01/01", "11/01/01/" + um, "11/01/01/" + dois, "10/01/05",
                                            "11/01/05/" + um, "11/01/05/" + dois}));
        if (ano != 2019)
            continue;
        auto so = NovoDoAno(ano);
        ASSERT_TRUE(GeraMensal(*so, {"UOC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1")));
        EXPECT_EQ(registros(ano), QStringList({"10/01/01", "11/01/01/" + um}));
    }
}

// The units are the rows the union of each exercise's selections keeps once, and they come as such rows
// come back: sorted by organ, unit, name and consolidation number. Unit code 2 is two units of the
// register, OBRAS entered before ADMINISTRACAO; unit code 3 is the fund of court type 4 (consolidated as
// 53) and another of its name of type 5 (not consolidated). Every exercise writes 01/01, ADMINISTRACAO and
// OBRAS under 01/02, then the fund under 01/03 not consolidated before consolidated.
TEST_F(OrgaoUocDosAnosTest, EachExerciseWritesItsUnitsByOrganUnitNameAndConsolidation) {
    const struct {
        int chave;
        const char *codlo, *nome;
        int codigo;
        const char *tipo;
    } unidades[] = {{5, "01005", "OBRAS", 2, "2"},
                    {4, "01004", "ADMINISTRACAO", 2, "2"},
                    {3, "01003", "FUNDO DE PREVIDENCIA", 3, "4"},
                    {6, "01006", "FUNDO DE PREVIDENCIA", 3, "5"}};
    for (const auto &u : unidades) {
        Insere("TABUNIDADE", {{"DB", 1},
                              {"PK_TABUNIDADE", u.chave},
                              {"PODER", "01"},
                              {"ORGAO", "001"},
                              {"UNIDADE", QLatin1String(u.codlo).right(2)},
                              {"CODLO", QLatin1String(u.codlo)},
                              {"NOME", QLatin1String(u.nome)},
                              {"CODAUDESP", u.codigo},
                              {"CODTCE", QLatin1String(u.tipo)}});
        Insere("DESDIS", {{"DB", 1},
                          {"PK_DESDIS", u.chave},
                          {"FICHA", u.chave},
                          {"EMPRESA", 1},
                          {"EXTRA", "N"},
                          {"CODLO", QLatin1String(u.codlo)}});
    }
    const QStringList esperadas{
        Reg({"10", "01", "01", S("GABINETE", 50), "00"}),
        Reg({"10", "01", "02", S("ADMINISTRACAO", 50), "00"}),
        Reg({"10", "01", "02", S("OBRAS", 50), "00"}),
        Reg({"10", "01", "03", S("FUNDO DE PREVIDENCIA", 50), "00"}),
        Reg({"10", "01", "03", S("FUNDO DE PREVIDENCIA", 50), "53"}),
    };
    for (const int ano : {2026, 2025, 2024, 2023, 2022, 2021, 2020, 2019, 2018}) {
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
        QStringList escritas;
        for (const QString &l : Linhas(QStringLiteral("UOC03%1.txt").arg(ano % 100, 2, 10, QChar(u'0'))))
            if (l.startsWith(u"10"))
                escritas << l.left(58);
        EXPECT_EQ(escritas, esperadas);
    }
}

// ORGAO of March in each exercise: a manager whose mandate runs from the 10th to the 20th of March is
// taken where the mandate is compared by month numbers (2018 to 2021; a day in the month, as the
// mandate dates read), not where it must cover the whole month (2022 to 2026); an entity extinct in the
// year before is listed until 2020 and left out from 2021 on; a missing manager is told as the organ's
// manager until 2021 and as the manager's CPF from 2022 on.
TEST_F(OrgaoUocDosAnosTest, EachExerciseTakesItsManagersAndEntitiesAndTellsAMissingManager) {
    const QString gestor = QStringLiteral("1 - Gestor/Ordenador Despesa");
    const QString semGestor = QStringLiteral("M.ORGAO.0001|E|ORGAO.TXT|1|Campo \"%1\" não foi informado");
    const QString doOrgao = semGestor.arg(QStringLiteral("Gestor do Orgão")),
                  doCpf = semGestor.arg(QStringLiteral("CPF do Gestor"));
    const struct {
        int ano;
        bool diasDoMes, extintaListada;
        QString semGestor;
    } casos[] = {
        {2026, false, false, doCpf}, {2025, false, false, doCpf},  {2024, false, false, doCpf},
        {2023, false, false, doCpf}, {2022, false, false, doCpf},  {2021, true, false, doOrgao},
        {2020, true, true, doOrgao}, {2019, true, true, doOrgao}, {2018, true, true, doOrgao},
    };
    // the log rows of ORGAO
    auto logOrgao = [](TDmArqsBase &g) {
        QStringList r;
        for (const QString &l : Log(g))
            if (l.contains(u"|ORGAO.TXT|"))
                r << l;
        return r;
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        Exec("DELETE FROM RESPONSAVEIS");
        Exec("UPDATE TABEMPRESA SET DATA_EXT = NULL");
        Responsavel(7, gestor, QStringLiteral("%1-03-10").arg(c.ano), QStringLiteral("%1-03-20").arg(c.ano));
        auto g = NovoDoAno(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}));
        const QStringList l = Linhas("ORGAO.TXT");
        ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
        // organ 01 and the manager's CPF, eleven zeros when none is taken
        EXPECT_EQ(l[0].mid(2, 13), c.diasDoMes ? QStringLiteral("0100000000007") : QStringLiteral("0100000000000"));
        EXPECT_EQ(logOrgao(*g), c.diasDoMes ? QStringList() : QStringList{c.semGestor});

        // no manager at all, and the entity extinct on 30 June of the year before
        Exec("DELETE FROM RESPONSAVEIS");
        Exec(QStringLiteral("UPDATE TABEMPRESA SET DATA_EXT = '%1-06-30' WHERE EMPRESA = 1").arg(c.ano - 1));
        auto extinta = NovoDoAno(c.ano);
        ASSERT_TRUE(GeraMensal(*extinta, {"ORGAO"}));
        const QStringList le = Linhas("ORGAO.TXT");
        ASSERT_EQ(le.size(), c.extintaListada ? 2 : 1) << le.join(u'\n').toStdString();
        EXPECT_EQ(logOrgao(*extinta), c.extintaListada ? QStringList{c.semGestor} : QStringList());
    }
}

// The identification files' own checks in 2018 to 2021: an entity without portal link is told on ISI's only
// record (an error); a person of the legal sector whose bar number is missing or "0" is told on its UOC
// record "14" (a warning, counted as no error, with the code "Advertência" itself), one with a number is
// not.
TEST_F(OrgaoUocDosAnosTest, EachExerciseTellsAMissingPortalLinkAndAMissingBarNumber) {
    Exec("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = NULL");
    const QString juridico = QStringLiteral("6 - Jurídico");
    Responsavel(21, juridico, "2018-01-01", "2026-12-31");
    Responsavel(22, juridico, "2018-01-01", "2026-12-31", {{"OAB", "0"}});
    Responsavel(23, juridico, "2018-01-01", "2026-12-31", {{"OAB", "12345"}});
    const QString advertencia = QStringLiteral(
        "|O número da OBA do responsável do setor jurídico não pode ser vazio ou \"0\".|Entre em "
        "\"Configurações > Aba \"Responsáveis\" \" no módulo do gerador e altere o cadastro do "
        "responsável do setor jurídico, informando um número OAB válido.");
    for (const int ano : {2018, 2019, 2020, 2021}) {
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"ISI", "UOC"}));
        const QString aa = QStringLiteral("%1").arg(ano % 100, 2, 10, QChar(u'0'));
        const QString isi = QStringLiteral("ISI03") + aa + ".txt",
                      uoc = QStringLiteral("UOC03") + aa + ".txt";
        // the line of each legal-sector person's record "14", by the last digits of the CPF
        QMap<QString, int> linhas;
        const QStringList l = Linhas(uoc);
        for (int i = 0; i < l.size(); ++i)
            if (l[i].startsWith(u"14"))
                linhas.insert(l[i].mid(6, 11).right(2), i + 1);
        ASSERT_EQ(linhas.keys(), QStringList({"21", "22", "23"})) << l.join(u'\n').toStdString();
        QStringList esperado{
            QStringLiteral(
                "M.ISI.0001|E|%1|1|Campo \"Link Portal Transparência\" não pode ser vazio|Entre no "
                "Vazadu Zorodi > Menu Cadastros Auxiliares > 13 - Entidades Contábeis")
                .arg(isi)};
        for (const char *cpf : {"21", "22"})
            esperado << QStringLiteral("Advertência|A|%1|%2").arg(uoc).arg(linhas.value(QLatin1String(cpf))) +
                            advertencia;
        QStringList log;
        for (const QString &r : Log(*g, true))
            if (r.section(u'|', 2, 2) == isi || r.section(u'|', 2, 2) == uoc)
                log << r;
        EXPECT_EQ(log, esperado);
        QStringList descricoes;
        TClientDataSet *d = g->GetDataSourceLog();
        for (d->First(); !d->Eof(); d->Next())
            if (d->FieldByName("Arquivo").AsString() == isi || d->FieldByName("Arquivo").AsString() == uoc)
                descricoes << d->FieldByName("descricao").AsString();
        EXPECT_EQ(descricoes, QStringList({"Link Portal Transparência inválido",
                                           "Número OAB do responsável do setor jurídico com preenchimento "
                                           "obrigatório.",
                                           "Número OAB do responsável do setor jurídico com preenchimento "
                                           "obrigatório."}));
    }
}

} // namespace
