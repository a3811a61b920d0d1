// The blocks that delete, re-code or realign: only codes nothing uses are deleted or rewritten,
// within the validator's entity; the codes kept are reported; a block is all or nothing.
#include "CatalogosFixture.h"

#include <array>
#include <vector>

namespace {

class ExpurgoTest : public TCatalogosFixture {
protected:
    // Two entities of the state and exercise; each holds the same catalogue rows.
    void DuasEntidades(const QString &uf, const QString &ano) {
        Cliente(1, ano, uf);
        Cliente(2, ano, uf);
    }
    void Grupo(int db, const QString &codigo, const QVariant &tipo = QVariant()) {
        InserirLinha(*m_admin, "FONGRUPO",
                     {{"DB", db},
                      {"PK_FONGRUPO", 0},
                      {"FONGRUPO", codigo},
                      {"FONGRUPODESC", "antigo"},
                      {"FONTIPO", tipo}});
    }
    void Vinculo(int db, const QString &grupo, const QString &codigo, const QString &padrao = "S") {
        InserirLinha(*m_admin, "VINGRUPO", {{"DB", db}, {"PK_VINGRUPO", 0}, {"VINGRUPO", grupo}});
        InserirLinha(*m_admin, "VINCODIGO",
                     {{"DB", db},
                      {"PK_VINCODIGO", 0},
                      {"VINGRUPO", grupo},
                      {"VINCODIGO", codigo},
                      {"PADRAO", padrao}});
    }
    void UsoDesdis(int db, const QVariantMap &colunas) {
        QVariantMap v{{"DB", db}, {"PK_DESDIS", ++m_pk}, {"FICHA", m_pk}};
        v.insert(colunas);
        InserirLinha(*m_admin, "DESDIS", v);
    }
    void UsoDespes(int db, const QVariantMap &colunas) {
        QVariantMap v{{"DB", db}, {"PK_DESPES", ++m_pk}, {"PKEMP", m_pk}};
        v.insert(colunas);
        InserirLinha(*m_admin, "DESPES", v);
    }
    void UsoCondia(int db, const QVariantMap &colunas) {
        QVariantMap v{{"DB", db}, {"PK_CONDIA_TCE", ++m_pk}};
        v.insert(colunas);
        InserirLinha(*m_admin, "CONDIA_TCE", v);
    }
    QStringList Codigos(const QString &tabela, int db) {
        return Texto(QStringLiteral("SELECT LIST(%1, ' ') FROM (SELECT %1 FROM %1 WHERE DB = :DB ORDER BY 1)")
                         .arg(tabela),
                     {{"DB", db}})
            .split(' ', Qt::SkipEmptyParts);
    }
    bool Reportado(const QString &tabela, const QString &codigo, const QString &usadoEm) const {
        for (const TFalhaCatalogo &f : m_ultimasFalhas)
            if (f.Tabela == tabela && f.Codigo == codigo && f.Mensagem.contains(usadoEm))
                return true;
        return false;
    }
    int m_pk = 100;
};

TEST_F(ExpurgoTest, Pi2018DeletesOnlyUnusedCodesOfItsEntityKeepsAndReportsTheUsedOnesAndShowsItsNoticeOnce) {
    DuasEntidades("PI", "2018");
    for (int db : {1, 2}) {
        Grupo(db, "5");   // nothing uses it
        Grupo(db, "7");   // only DESDIS uses it: the narrower check of old would have deleted it
        Grupo(db, "002"); // the daily balances use it
        Vinculo(db, "880", "000");
        Vinculo(db, "881", "000");
    }
    UsoDesdis(1, {{"FONGRUPO", "7"}});
    UsoCondia(1, {{"FONGRUPO", "002"}});
    UsoDespes(1, {{"VINGRUPO", "881"}, {"VINCODIGO", "000"}});

    EXPECT_GT(Semear("PI", "2018", 1), 0);
    QStringList grupos = Codigos("FONGRUPO", 1);
    EXPECT_FALSE(grupos.contains("5"));
    EXPECT_FALSE(grupos.contains("005"));
    EXPECT_TRUE(grupos.contains("7")); // kept as it is: a rewritten code would orphan its users
    EXPECT_TRUE(grupos.contains("002"));
    EXPECT_EQ(grupos.size(), 34 + 2);
    for (const QString &g : grupos)
        EXPECT_TRUE(g.size() == 3 || g == "7") << g.toStdString();
    EXPECT_TRUE(Reportado("FONGRUPO", "7", "DESDIS"));
    EXPECT_TRUE(Reportado("FONGRUPO", "002", "CONDIA_TCE"));
    EXPECT_TRUE(Reportado("VINCODIGO", "881.000", "DESPES"));
    EXPECT_FALSE(Codigos("VINGRUPO", 1).contains("880"));
    EXPECT_TRUE(Codigos("VINGRUPO", 1).contains("881"));
    EXPECT_EQ(Contar("VINGRUPO", 1), 22 + 1);
    // the other entity is untouched
    EXPECT_EQ(Codigos("FONGRUPO", 2), QStringList({"002", "5", "7"}));
    EXPECT_EQ(Contar("VINCODIGO", 2), 2);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtInformation);
    EXPECT_EQ(m_dialogos->Last().Text,
              QString::fromUtf8("TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM "
                                "ATUALIZADOS PARA A TABELA DO SAGRES 2018!"));

    const QString antes = Texto("SELECT LIST(PK_FONGRUPO || FONGRUPO) FROM FONGRUPO");
    EXPECT_EQ(Semear("PI", "2018", 1), 0);
    EXPECT_EQ(Texto("SELECT LIST(PK_FONGRUPO || FONGRUPO) FROM FONGRUPO"), antes);
    EXPECT_EQ(Contar("VINGRUPO", 1), 23);
    EXPECT_EQ(m_dialogos->Count(), 1);
}

TEST_F(ExpurgoTest, Pi2018GoesOnWhenTheDatabaseRefusesToDeleteTheLinkCodes) {
    // PI 2018 deletes the unused link codes and goes on whatever that delete meets: here the database
    // refuses to delete the link code 881.000, so the purge deletes none (880.000 stays too); the source groups, the link
    // groups and the notice follow all the same.
    Cliente(1, "2018", "PI");
    Grupo(1, "5");
    Vinculo(1, "880", "000");
    Vinculo(1, "881", "000");
    m_admin->ExecDirect("CREATE EXCEPTION E_APAGA_TESTE 'Exclusao recusada pelo teste'");
    m_admin->ExecDirect("CREATE TRIGGER T_APAGA_TESTE FOR VINCODIGO ACTIVE BEFORE DELETE POSITION 10 AS "
                        "BEGIN IF (OLD.VINGRUPO = '881') THEN EXCEPTION E_APAGA_TESTE; END");
    m_admin->ExecDirect("GRANT USAGE ON EXCEPTION E_APAGA_TESTE TO BHOWJXT7");

    Semear("PI", "2018");
    EXPECT_EQ(Codigos("FONGRUPO", 1).size(), 34); // "5" deleted, the 34 groups of the list written
    EXPECT_EQ(Contar("VINCODIGO", 1, "AND VINGRUPO IN ('880', '881')"), 2);
    EXPECT_EQ(Contar("VINGRUPO", 1), 22 + 2);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtInformation);
}

TEST_F(ExpurgoTest, MgUpTo2022GoesOnWhenTheDatabaseRefusesToDeleteTheLinkCodes) {
    // MG up to 2022 deletes the unused link codes (only the default ones while the group 088 has no
    // code) and goes on whatever that delete meets: the database refuses to delete 881.000, so the
    // purge deletes none, and the source groups and the binding groups follow all the same.
    m_admin->ExecDirect("CREATE EXCEPTION E_APAGA_TESTE 'Exclusao recusada pelo teste'");
    m_admin->ExecDirect("CREATE TRIGGER T_APAGA_TESTE FOR VINCODIGO ACTIVE BEFORE DELETE POSITION 10 AS "
                        "BEGIN IF (OLD.VINGRUPO = '881') THEN EXCEPTION E_APAGA_TESTE; END");
    m_admin->ExecDirect("GRANT USAGE ON EXCEPTION E_APAGA_TESTE TO BHOWJXT7");
    struct TCaso {
        const char *ano;
        bool grupo088; // a non-default code of 088: every unused link code is deleted
        int gruposLista;
    };
    const TCaso casos[] = {{"2019", false, 38}, {"2020", false, 40}, {"2021", true, 47}, {"2022", true, 75}};
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.ano);
        Cliente(db, c.ano, "MG");
        Vinculo(db, "880", "000");
        Vinculo(db, "881", "000");
        if (c.grupo088)
            Vinculo(db, "088", "001", "N");
        const int dialogos = m_dialogos->Count();
        Semear("MG", c.ano, db);
        EXPECT_EQ(m_dialogos->Count(), dialogos) << m_ultimosErros.toStdString();
        EXPECT_EQ(Contar("VINCODIGO", db, "AND VINGRUPO IN ('880', '881')"), 2);
        EXPECT_EQ(Contar("VINCODIGO", db, "AND VINGRUPO = '088' AND VINCODIGO = '001'"), c.grupo088 ? 1 : 0);
        EXPECT_EQ(Contar("VINGRUPO", db), c.gruposLista + 2);
        EXPECT_EQ(Codigos("FONGRUPO", db).size(), 16);
        EXPECT_EQ(Codigos("FONINDUSO", db).size(), 5);
        ++db;
    }
}

TEST_F(ExpurgoTest, Pi2019WritesItsListOnEveryRunWithoutDuplicatingACode) {
    Cliente(1, "2019", "PI");
    Grupo(1, "001");
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_EQ(Semear("PI", "2019"), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Contar("FONINDUSO"), 2);
        EXPECT_EQ(Contar("FONGRUPO"), 44);
        EXPECT_EQ(Contar("VINGRUPO"), 28);
        EXPECT_EQ(Contar("VINCODIGO"), 28);
        EXPECT_EQ(m_dialogos->Count(), vez + 1);
    }
    EXPECT_EQ(Texto("SELECT FONGRUPODESC || '|' FROM FONGRUPO WHERE FONGRUPO = '001'"),
              "Recursos Ordinários|");
    EXPECT_EQ(Texto("SELECT VINGRUPONOME || '|' FROM VINGRUPO WHERE VINGRUPO = '315'"),
              "Saúde - Amortização e Custeio de Operações de Crédito |");
}

TEST_F(ExpurgoTest, ARefusedRowLeavesTheDatabaseAsBeforeTheBlockAndIsReported) {
    Cliente(1, "2018", "PI");
    Grupo(1, "5");
    Recusar("FONGRUPO", "NEW.FONGRUPO = '990'");
    EXPECT_EQ(Semear("PI", "2018"), 1);
    EXPECT_EQ(Codigos("FONGRUPO", 1), QStringList({"5"}));
    EXPECT_EQ(Contar("VINGRUPO"), 0);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith("Ocorreram problemas na atualização da tabela de FONTE DE "
                                                   "RECURSO de acordo com o SAGRES 2018! \r\rERRO:"))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_TRUE(m_ultimosErros.contains("Codigo recusado pelo teste")) << m_ultimosErros.toStdString();
}

TEST_F(ExpurgoTest, PurgeAndRecodingUpTo2022InMgAndBefore2019InMt) {
    struct TCaso {
        const char *uf, *ano;
        const char *digitos; // the code the unused group "6" would have become
        int gruposLista;
    };
    const TCaso casos[] = {{"MG", "2020", "06", 16}, {"MT", "2018", "006", 3}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.uf);
        m_admin->ExecSQL("DELETE FROM FONGRUPO");
        m_admin->ExecSQL("DELETE FROM FONINDUSO");
        m_admin->ExecSQL("DELETE FROM DESDIS");
        m_admin->ExecSQL("DELETE FROM CADCLI");
        m_ultimasFalhas.clear();
        DuasEntidades(c.uf, c.ano);
        for (int db : {1, 2}) {
            Grupo(db, "5");
            Grupo(db, "6");
            InserirLinha(*m_admin, "FONINDUSO", {{"DB", db}, {"PK_FONINDUSO", 0}, {"FONINDUSO", "8"}});
        }
        UsoDesdis(1, {{"FONGRUPO", "5"}});
        Semear(c.uf, c.ano, 1);
        const QStringList grupos = Codigos("FONGRUPO", 1);
        EXPECT_TRUE(grupos.contains("5"));
        EXPECT_FALSE(grupos.contains("6"));
        EXPECT_FALSE(grupos.contains(c.digitos));
        EXPECT_EQ(grupos.size(), c.gruposLista + 1);
        EXPECT_TRUE(Reportado("FONGRUPO", "5", "DESDIS"));
        EXPECT_FALSE(Codigos("FONINDUSO", 1).contains("8"));
        EXPECT_EQ(Codigos("FONGRUPO", 2), QStringList({"5", "6"}));
        EXPECT_EQ(Codigos("FONINDUSO", 2), QStringList({"8"}));
        // the block's own guard keeps a second run from deleting or adding anything
        const QString antes = Texto("SELECT LIST(PK_FONGRUPO || FONGRUPO) FROM FONGRUPO");
        Semear(c.uf, c.ano, 1);
        EXPECT_EQ(Texto("SELECT LIST(PK_FONGRUPO || FONGRUPO) FROM FONGRUPO"), antes);
    }
}

TEST_F(ExpurgoTest, Ma2018GivesTheGroupsItKeepsTheType1WhereTheirTypeIsEmpty) {
    // group, its type before, the type after; every group is in use, so none is deleted
    const char *casos[][3] = {{"7", nullptr, "1"}, {"8", "", "1"}, {"5", "2", "2"}};
    Cliente(1, "2018", "MA");
    for (const auto &c : casos) {
        Grupo(1, c[0], c[1] ? QVariant(QString(c[1])) : QVariant());
        UsoDesdis(1, {{"FONGRUPO", c[0]}});
    }
    Semear("MA", "2018");
    for (const auto &c : casos) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(Texto("SELECT FONTIPO FROM FONGRUPO WHERE FONGRUPO = :G AND DB = 1", {{"G", c[0]}}), c[2]);
    }
    EXPECT_EQ(Codigos("FONGRUPO", 1), QStringList({"1", "2", "3", "5", "6", "7", "8", "9"}));
}

TEST_F(ExpurgoTest, Rs2025DeletesOnlyUnusedSourcesBeginningWithZeroAndRoKeepsItsTwoDigitIndicatorsAsText) {
    DuasEntidades("RS", "2025");
    for (const char *c : {"0500", "0501", "1500"})
        for (int db : {1, 2})
            InserirLinha(*m_admin, "FONCODIGO", {{"DB", db}, {"PK_FONCODIGO", 0}, {"FONCODIGO", c}});
    UsoDesdis(1, {{"FONCODIGO", "0501"}});
    EXPECT_EQ(Semear("RS", "2025", 1), 1);
    EXPECT_EQ(Codigos("FONCODIGO", 1),
              QStringList({"0501", "1500", "1546", "1722", "1762", "2546", "2722", "2762"}));
    EXPECT_TRUE(Reportado("FONCODIGO", "0501", "DESDIS"));
    EXPECT_EQ(Codigos("FONCODIGO", 2), QStringList({"0500", "0501", "1500"}));
    EXPECT_EQ(Texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '1546' AND DB = 1"),
              QString::fromUtf8("TRANSFERÊNCIAS DO FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - ETI"));
    EXPECT_EQ(Semear("RS", "2025", 1), 0);
    EXPECT_EQ(Contar("FONCODIGO", 1), 8);

    Cliente(3, "2024", "RO");
    Semear("RO", "2024", 3);
    EXPECT_EQ(Codigos("FONINDUSO", 3), QStringList({"0", "15", "25", "30", "70"}));
}

class RealinhamentoTest : public ExpurgoTest {
protected:
    void Conta(const QString &conta, const QString &grupo) {
        InserirLinha(*m_admin, "DESCON",
                     {{"DB", 1},
                      {"PK_DESCON", ++m_pk},
                      {"CONTA", conta},
                      {"FONGRUPO", grupo},
                      {"FONCODIGO", "99"},
                      {"FONRO", 99}});
    }
    void Detalhe(const QString &conta, const QString &grupo, const QString &codigo, int fonro) {
        InserirLinha(*m_admin, "DESCON_DETALHE",
                     {{"DB", 1},
                      {"PK_DESCON_DETALHE", ++m_pk},
                      {"CONTA", conta},
                      {"FONGRUPO", grupo},
                      {"FONCODIGO", codigo},
                      {"FONRO", fonro}});
    }
    QString Fonte(const QString &conta) {
        return Texto("SELECT FONGRUPO || '/' || FONCODIGO || '/' || FONRO FROM DESCON WHERE CONTA = :C",
                     {{"C", conta}});
    }
};

TEST_F(RealinhamentoTest, Ma2018RealignsAccountsWhoseDetailsAgreeAndReportsTheOthers) {
    Cliente(1, "2018", "MA");
    Conta("A", "9");
    Detalhe("A", "1", "00", 0);
    Detalhe("A", "1", "00", 0);
    Conta("B", "9");
    Detalhe("B", "1", "00", 0);
    Detalhe("B", "2", "01", 1);
    Conta("C", "9"); // no detail rows: nothing to take its source from
    Grupo(1, "03", "");
    EXPECT_GT(Semear("MA", "2018"), 0);
    EXPECT_EQ(Fonte("A"), "1/00/0");
    EXPECT_EQ(Fonte("B"), "9/99/99");
    EXPECT_EQ(Fonte("C"), "9/99/99");
    EXPECT_TRUE(Reportado("DESCON", "B", "fontes diferentes"));
    // the unused group "03" went with the purge; the list's five groups were written
    EXPECT_EQ(Codigos("FONGRUPO", 1), QStringList({"1", "2", "3", "6", "9"}));
    EXPECT_EQ(Contar("FONCODIGO"), 25);
    EXPECT_EQ(Contar("FONRO"), 27);
}

TEST_F(RealinhamentoTest, Ma2018RealignsEachSourceColumnOnItsOwn) {
    // group, code and detail are each compared with the values the account's detail rows hold in that
    // column; a column is taken from the details only when its value is not among theirs, and a column
    // that holds nothing, in the account or in one of its details, is left as it is
    struct TCaso {
        const char *conta;
        QVariant grupo, codigo, fonro;                 // the account
        std::vector<std::array<QVariant, 3>> detalhes; // its detail rows
        const char *depois;                            // group/code/detail after, "-" for nothing
    };
    const TCaso casos[] = {
        // the detail alone differs from the one of both details: only it is taken
        {"D", "1", "00", 5, {{"1", "00", 0}, {"2", "00", 0}}, "1/00/0"},
        // each value is among the details' values: the account stays
        {"E", "1", "00", 0, {{"1", "00", 5}, {"2", "01", 0}}, "1/00/0"},
        // the details hold no detail: the account keeps its own
        {"F", "9", "99", 99, {{"1", "00", QVariant()}}, "1/00/99"},
        // the account holds no detail: it gets none
        {"G", "1", "99", QVariant(), {{"1", "00", 0}}, "1/00/-"},
    };
    Cliente(1, "2018", "MA");
    for (const TCaso &c : casos) {
        InserirLinha(*m_admin, "DESCON",
                     {{"DB", 1},
                      {"PK_DESCON", ++m_pk},
                      {"CONTA", c.conta},
                      {"FONGRUPO", c.grupo},
                      {"FONCODIGO", c.codigo},
                      {"FONRO", c.fonro}});
        for (const auto &d : c.detalhes)
            InserirLinha(*m_admin, "DESCON_DETALHE",
                         {{"DB", 1},
                          {"PK_DESCON_DETALHE", ++m_pk},
                          {"CONTA", c.conta},
                          {"FONGRUPO", d[0]},
                          {"FONCODIGO", d[1]},
                          {"FONRO", d[2]}});
    }
    EXPECT_EQ(Semear("MA", "2018"), 0) << m_ultimosErros.toStdString();
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.conta);
        EXPECT_EQ(Texto("SELECT COALESCE(FONGRUPO, '-') || '/' || COALESCE(FONCODIGO, '-') || '/' || "
                        "COALESCE(FONRO, '-') FROM DESCON WHERE CONTA = :C",
                        {{"C", c.conta}}),
                  QString::fromLatin1(c.depois));
    }
}

TEST_F(RealinhamentoTest, AFailingStatementOfTheRealignmentUndoesTheWholeBlock) {
    Cliente(1, "2018", "MA");
    Conta("A", "9");
    Detalhe("A", "1", "00", 0);
    Grupo(1, "03", "");
    m_admin->ExecDirect("CREATE EXCEPTION E_FONRO_TESTE 'FONRO recusado pelo teste'");
    m_admin->ExecDirect("CREATE TRIGGER T_FONRO_TESTE FOR DESCON ACTIVE BEFORE UPDATE POSITION 10 AS BEGIN "
                        "IF (NEW.FONRO IS DISTINCT FROM OLD.FONRO) THEN EXCEPTION E_FONRO_TESTE; END");
    m_admin->ExecDirect("GRANT USAGE ON EXCEPTION E_FONRO_TESTE TO BHOWJXT7");
    EXPECT_EQ(Semear("MA", "2018"), 1);
    EXPECT_EQ(Fonte("A"), "9/99/99");
    EXPECT_EQ(Codigos("FONGRUPO", 1), QStringList({"03"}));
    EXPECT_EQ(Contar("FONCODIGO"), 0);
    EXPECT_TRUE(m_ultimosErros.contains("FONRO recusado pelo teste")) << m_ultimosErros.toStdString();
    // the Maranhão block's own message, in an error box
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith(
        "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com a tabela do TCE-MA "
        "em conformidade com PORTARIA Nº 1107, DE 05 DE SETEMBRO DE 2018!\r\rERRO:"))
        << m_dialogos->Last().Text.toStdString();
}

TEST_F(ExpurgoTest, AMarkerPresentLeavesTheDatabaseAsItWasUnusedRowsIncluded) {
    // the marker row (table, code) that holds the block back; an unused indicator "8" and group "77"
    // that the block would otherwise delete
    struct TCaso {
        const char *uf, *ano, *tabela, *codigo;
    };
    const TCaso casos[] = {
        {"MG", "2020", "VINGRUPO", "062"},  {"MG", "2021", "VINGRUPO", "030"},
        {"MG", "2022", "VINGRUPO", "034"},  {"RO", "2023", "FONCODIGO", "721"},
        {"RO", "2022", "FONCODIGO", "604"}, {"GO", "2022", "FONCODIGO", "95"},
        {"MT", "2018", "FONRO", "5"},
    };
    const char *const tabelas[] = {"FONINDUSO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "FONCODIGO", "FONRO"};
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano);
        Cliente(db, c.ano, c.uf);
        const QString tabela = QString::fromLatin1(c.tabela);
        InserirLinha(*m_admin, tabela,
                     {{"DB", db}, {"PK_" + tabela, 0}, {tabela, tabela == "FONRO" ? QVariant(5) : QVariant(c.codigo)}});
        InserirLinha(*m_admin, "FONINDUSO", {{"DB", db}, {"PK_FONINDUSO", 0}, {"FONINDUSO", "8"}});
        Grupo(db, "77");
        QStringList antes;
        for (const char *t : tabelas)
            antes << Codigos(t, db).join(' ');
        const int dialogos = m_dialogos->Count();
        EXPECT_EQ(Semear(c.uf, c.ano, db), 0) << m_ultimosErros.toStdString();
        QStringList depois;
        for (const char *t : tabelas)
            depois << Codigos(t, db).join(' ');
        EXPECT_EQ(depois, antes);
        EXPECT_EQ(Texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '77' AND DB = :DB", {{"DB", db}}),
                  "antigo");
        EXPECT_EQ(m_dialogos->Count(), dialogos);
        ++db;
    }
}

TEST_F(ExpurgoTest, MgUpTo2019AlwaysWritesItsGroup060AlsoWhenItsMarkerHoldsTheRestBack) {
    Cliente(1, "2019", "MG");
    Grupo(1, "23");
    InserirLinha(*m_admin, "FONINDUSO", {{"DB", 1}, {"PK_FONINDUSO", 0}, {"FONINDUSO", "8"}});
    EXPECT_EQ(Semear("MG", "2019"), 0) << m_ultimosErros.toStdString();
    EXPECT_EQ(Codigos("VINGRUPO", 1), QStringList({"060"}));
    EXPECT_EQ(Texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '060' AND DB = 1"),
              QString::fromUtf8("TRANSF.UNIÃO-BÔNUS ASS.CONTR. PART.PROD."));
    EXPECT_EQ(Texto("SELECT VINCODIGO || '|' || VINCODIGONOME || '|' || DETALHAMENTO || '|' || PADRAO "
                    "FROM VINCODIGO WHERE VINGRUPO = '060' AND DB = 1"),
              QString::fromUtf8("000|TRANSF.UNIÃO-BÔNUS ASS.CONTR. PART.PROD.|TRANSF.UNIÃO-BÔNUS ASS.CONTR. "
                                "PART.PROD.|S"));
    EXPECT_EQ(Codigos("FONGRUPO", 1), QStringList({"23"}));
    EXPECT_EQ(Codigos("FONINDUSO", 1), QStringList({"8"}));
}

TEST_F(ExpurgoTest, RsUpTo2023IsHeldBackOnlyByBothOfItsSources) {
    // 0502 and 0605 both present: nothing written; one of them missing: all three lists, nothing deleted
    struct TCaso {
        std::vector<const char *> fontes;
        bool escrita;
    };
    const TCaso casos[] = {{{"0502", "0605"}, false}, {{"0502"}, true}, {{"0605"}, true}};
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(db);
        Cliente(db, "2023", "RS");
        for (const char *f : c.fontes)
            InserirLinha(*m_admin, "FONCODIGO",
                         {{"DB", db}, {"PK_FONCODIGO", 0}, {"FONCODIGO", f}, {"FONCODIGODESC", "antigo"}});
        Grupo(db, "77");
        EXPECT_EQ(Semear("RS", "2023", db), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Codigos("FONGRUPO", db).contains("77"), true);
        EXPECT_EQ(Contar("FONGRUPO", db) > 1, c.escrita);
        EXPECT_EQ(Contar("FONRO", db) > 0, c.escrita);
        EXPECT_EQ(Texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '0502' AND DB = :DB", {{"DB", db}}) !=
                      "antigo",
                  c.escrita);
        ++db;
    }
}

TEST_F(ExpurgoTest, PiUpTo2018DeletesNonDefaultLinkCodesOnlyWhenTheGroup540HasOne) {
    // an unused link code that is not a default one (882.001) goes only when a code of the group 540
    // exists; the unused default code 880.000 goes in both cases, and its group with it
    struct TCaso {
        bool com540;
        bool fica882;
    };
    const TCaso casos[] = {{false, true}, {true, false}};
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.com540);
        Cliente(db, "2018", "PI");
        Vinculo(db, "880", "000");
        Vinculo(db, "882", "001", "N");
        if (c.com540)
            Vinculo(db, "540", "001", "N");
        Semear("PI", "2018", db);
        EXPECT_EQ(Contar("VINCODIGO", db, "AND VINGRUPO = '882' AND VINCODIGO = '001'"), c.fica882 ? 1 : 0);
        EXPECT_EQ(Codigos("VINGRUPO", db).contains("882"), c.fica882);
        EXPECT_EQ(Contar("VINCODIGO", db, "AND VINGRUPO = '880'"), 0);
        EXPECT_FALSE(Codigos("VINGRUPO", db).contains("880"));
        EXPECT_EQ(Contar("VINCODIGO", db, "AND VINGRUPO = '540' AND VINCODIGO = '001'"), 0);
        ++db;
    }
}

TEST_F(ExpurgoTest, PiBefore2018WritesNothingWhereItsGuardOrItsExerciseSaysSo) {
    // 2014 with a default link code held back; 2015 to 2017 have no list. No notice in any case.
    const char *anos[] = {"2014", "2015", "2016", "2017"};
    int db = 1;
    for (const char *ano : anos) {
        SCOPED_TRACE(ano);
        Cliente(db, ano, "PI");
        Vinculo(db, "880", "000");
        Grupo(db, "5");
        EXPECT_EQ(Semear("PI", ano, db), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Codigos("FONGRUPO", db), QStringList({"5"}));
        EXPECT_EQ(Codigos("VINGRUPO", db), QStringList({"880"}));
        EXPECT_EQ(Contar("VINCODIGO", db), 1);
        ++db;
    }
    EXPECT_EQ(m_dialogos->Count(), 0);
}

} // namespace
