// The journal-sequence correction on a fixture accounting database: numbering of a month's entries,
// the base before the month, the typed base and its audit row, the locks, the entity-type warning,
// untouched rows, both methods giving the same numbers, and a refused row rolling everything back.
#include "registers/core/AcertoSequencial.h"
#include "foundation/core/RecordingDialogService.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

void SemColunas(const QList<TDbColumn> &) {}

struct Linha {
    qint64 pk;
    int ug;
    int ie;
    const char *data;   // yyyy-mm-dd
    const char *evento; // nullptr: NULL
    const char *chave;
    int seq; // 0: NULL
};

class AcertoSequencialTest : public ::testing::Test {
protected:
    void SetUp() override { Abrir(m_dbs, m_c); }

    static void Abrir(TTestDatabases &dbs, std::unique_ptr<TFDConnection> &c,
                      TDbBackend backend = TDbBackend::Soci) {
        c = dbs.Connect(TSuiteDatabase::Contabil, backend, 2026);
        c->Open();
        c->ExecDirect("INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2026', 'GO', 1)");
        c->ExecDirect("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, TRAVA) "
                      "VALUES (1, 1, 'PREFEITURA', 1, '2026-12-31')");
        c->ExecDirect("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, TRAVA) "
                      "VALUES (1, 2, 'CONSORCIO', 3, '2026-12-31')");
        // Counts the rows written, whatever the transaction does afterwards.
        c->ExecDirect("CREATE SEQUENCE GEN_TESTE_UPD");
        c->ExecDirect("CREATE TRIGGER TESTE_CONTA_UPD FOR CONDIA_TCE ACTIVE AFTER UPDATE AS "
                      "DECLARE X BIGINT; BEGIN X = GEN_ID(GEN_TESTE_UPD, 1); END");
    }

    static void Inserir(TFDConnection &c, const std::vector<Linha> &linhas) {
        for (const Linha &l : linhas)
            c.ExecSQL("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, EVENTO, CHAVE, SEQ_SAGRES) "
                      "VALUES (1, :PK, :UG, :IE, :DATAE, :EVENTO, :CHAVE, :SEQ)",
                      {{"PK", l.pk},
                       {"UG", l.ug},
                       {"IE", l.ie},
                       {"DATAE", QDate::fromString(l.data, Qt::ISODate)},
                       {"EVENTO", l.evento ? QVariant(QString::fromUtf8(l.evento)) : QVariant()},
                       {"CHAVE", l.chave ? QVariant(QString::fromUtf8(l.chave)) : QVariant()},
                       {"SEQ", l.seq ? QVariant(l.seq) : QVariant()}});
    }

    static std::map<qint64, int> Numeros(TFDConnection &c) {
        std::map<qint64, int> m;
        c.ForEachRow("SELECT PK_CONDIA_TCE, SEQ_SAGRES FROM CONDIA_TCE ORDER BY 1", {}, SemColunas,
                     [&](QVector<QVariant> &r) { m[r[0].toLongLong()] = r[1].isNull() ? 0 : r[1].toInt(); });
        return m;
    }

    static int Escritas(TFDConnection &c) {
        return c.ExecSQLScalar("SELECT GEN_ID(GEN_TESTE_UPD, 0) FROM RDB$DATABASE").toInt();
    }

    static QString ContextoDiario(TFDConnection &c) {
        return c.ExecSQLScalar("SELECT RDB$GET_CONTEXT('USER_SESSION', 'TRAVADIARIO') FROM RDB$DATABASE")
            .toString();
    }

    static TPedidoAcerto Pedido(const char *mes, const char *ug = "1", bool otimizado = true,
                                const char *ultimo = "") {
        TPedidoAcerto p;
        p.Mes = QString::fromLatin1(mes);
        p.Ug = QString::fromLatin1(ug);
        p.Otimizado = otimizado;
        p.UltimoSequencial = QString::fromLatin1(ultimo);
        p.TextoEntidade = QStringLiteral("0001-PREFEITURA");
        p.TextoMes = QStringLiteral("02 - FEVEREIRO");
        p.Usuario = QStringLiteral("Maria da Conceição Aparecida dos Santos");
        return p;
    }

    TResultadoAcerto Executar(const TPedidoAcerto &p, bool existeMovimento = false) {
        TAcertoSequencial acerto(
            *m_c, [existeMovimento](const QString &, const QString &) { return existeMovimento; },
            QStringLiteral("quva"));
        return acerto.Executar(p);
    }

    TRecordingDialogService::TScope m_dialogos;
    TTestDatabases m_dbs;
    std::unique_ptr<TFDConnection> m_c;
};

// January of entity 1: entries ordered by entry number, date, event and key.
const std::vector<Linha> kJaneiro = {
    {101, 1, 2, "2026-01-05", "E1", "K1", 0},    // entry number 2: second
    {102, 1, 0, "2026-01-03", "E1", "K1", 0},    // 0 counts as 1: first, with 103
    {103, 1, 1, "2026-01-03", "E1", "K1", 77},   // another number: made equal
    {104, 1, 2, "2026-01-05", nullptr, "K1", 0}, // null event is "NC": after "E1", third
    {105, 2, 1, "2026-01-03", "E1", "K1", 0},    // another entity: untouched
    {106, 1, 1, "2026-02-02", "E1", "K1", 0},    // February: untouched
};

TEST_F(AcertoSequencialTest, JanuaryNumbersEntriesFromOneAndRowsOfAnEntryShareTheirNumber) {
    Inserir(*m_c, kJaneiro);
    EXPECT_EQ(Executar(Pedido("01")), TResultadoAcerto::Concluido);
    const auto n = Numeros(*m_c);
    EXPECT_EQ(n.at(102), 1);
    EXPECT_EQ(n.at(103), 1);
    EXPECT_EQ(n.at(104), 3);
    EXPECT_EQ(n.at(101), 2);
    EXPECT_EQ(n.at(105), 0);
    EXPECT_EQ(n.at(106), 0);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text,
              QStringLiteral("Acerto de Sequencial do Lançamento efetuado com sucesso!!!"));
    EXPECT_EQ(ContextoDiario(*m_c), QStringLiteral("N"));
}

TEST_F(AcertoSequencialTest, LaterMonthsContinueFromTheHighestEarlierNumberEvenAfterAnEmptyMonth) {
    Inserir(*m_c, {{1, 1, 1, "2026-01-10", "E", "A", 5},
                   {2, 1, 2, "2026-01-11", "E", "A", 9},
                   {3, 1, 1, "2026-03-01", "E", "A", 0},
                   {4, 1, 2, "2026-03-02", "E", "A", 0},
                   {5, 1, 1, "2026-02-01", "E", "A", 0}});
    // March with February still unnumbered: the base is January's 9, not February's nothing.
    EXPECT_EQ(Executar(Pedido("03")), TResultadoAcerto::Concluido);
    auto n = Numeros(*m_c);
    EXPECT_EQ(n.at(3), 10);
    EXPECT_EQ(n.at(4), 11);
    // February would continue from January too, taking March's 10: a number is never given twice,
    // so the run stops and says which month holds it.
    EXPECT_EQ(Executar(Pedido("02")), TResultadoAcerto::Recusado);
    n = Numeros(*m_c);
    EXPECT_EQ(n.at(5), 0);
    EXPECT_TRUE(m_dialogos->Last().Text.contains(QStringLiteral("lançamentos da entidade em 03 - MARÇO.")))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_EQ(m_c->ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'EXECUTOU'").toInt(), 0);
}

TEST_F(AcertoSequencialTest, ATypedZeroStartsAtOneAndWritesOneAuditRow) {
    Inserir(*m_c, {{1, 1, 1, "2026-01-10", "E", "A", 40},
                   {2, 1, 1, "2026-02-01", "E", "A", 7},
                   {3, 1, 2, "2026-02-02", "E", "A", 0}});
    EXPECT_EQ(Executar(Pedido("02", "1", true, "0")), TResultadoAcerto::Concluido);
    const auto n = Numeros(*m_c);
    EXPECT_EQ(n.at(2), 1);
    EXPECT_EQ(n.at(3), 2);
    EXPECT_EQ(n.at(1), 40);
    ASSERT_EQ(m_c->ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'EXECUTOU'").toInt(), 1);
    EXPECT_EQ(m_c->ExecSQLScalar("SELECT USUARIO FROM LOG_DB WHERE ACAO = 'EXECUTOU'").toString(),
              QStringLiteral("Maria da Conceição Aparecida d"));
    EXPECT_EQ(m_c->ExecSQLScalar("SELECT ACAO FROM LOG_DB WHERE TABELA IS NULL").toString(),
              QStringLiteral("EXECUTOU"));
    // Before the run February held 7 and a null (read as 0).
    EXPECT_EQ(m_c->ExecSQLScalar("SELECT LOG FROM LOG_DB WHERE ACAO = 'EXECUTOU'").toString(),
              QStringLiteral("Renumerou o Sequencial de controle do TORVIM. \r\n\r\n"
                             "Entidade: 0001-PREFEITURA\r\n"
                             "Mês: 02 - FEVEREIRO\r\n"
                             "Sequencial inicial antes: 0\r\n"
                             "Sequencial final antes: 7\r\n"
                             "Sequencial informado pelo usuário: 0"));
}

// March after January's 5 and 9 takes 10 and 11 for its two entries. Later months of the entity
// that already hold one of those numbers stop the run before anything is written, and the message
// names them; numbers held by another entity, or beyond the month's range, do not.
TEST_F(AcertoSequencialTest, NumbersHeldByLaterMonthsOfTheEntityStopTheRunAndNameThoseMonths) {
    const std::vector<Linha> base = {{1, 1, 1, "2026-01-10", "E", "A", 5},
                                     {2, 1, 2, "2026-01-11", "E", "A", 9},
                                     {3, 1, 1, "2026-03-01", "E", "A", 0},
                                     {4, 1, 2, "2026-03-02", "E", "A", 0}};
    const QString julhoEDezembro = QStringLiteral("07 - JULHO e 12 - DEZEMBRO");
    const struct {
        const char *caso;
        std::vector<Linha> outras;
        const char *digitado; // the number typed for the month before, "" for none
        QString meses;        // the months named; empty: the run goes through
    } casos[] = {
        {"July holds 11, December 10", {{5, 1, 1, "2026-07-01", "E", "A", 11}, {6, 1, 1, "2026-12-01", "E", "A", 10}},
         "", julhoEDezembro},
        {"only December, at the range's end", {{6, 1, 1, "2026-12-01", "E", "A", 11}}, "", "12 - DEZEMBRO"},
        {"a typed base running into August", {{7, 1, 1, "2026-08-01", "E", "A", 902}}, "900", "08 - AGOSTO"},
        {"later months beyond the range", {{5, 1, 1, "2026-07-01", "E", "A", 900146},
                                            {6, 1, 1, "2026-12-01", "E", "A", 900147}}, "", QString()},
        {"another entity's numbers", {{8, 2, 1, "2026-07-01", "E", "A", 10}}, "", QString()},
    };
    for (const auto &c : casos) {
        for (bool otimizado : {true, false}) {
            SCOPED_TRACE(std::string(c.caso) + (otimizado ? " / otimizado" : " / por comando"));
            TTestDatabases dbs;
            std::unique_ptr<TFDConnection> conexao;
            Abrir(dbs, conexao);
            std::swap(conexao, m_c);
            Inserir(*m_c, base);
            Inserir(*m_c, c.outras);
            const auto antes = Numeros(*m_c);
            const int caixas = m_dialogos->Count();
            const TResultadoAcerto r = Executar(Pedido("03", "1", otimizado, c.digitado));
            if (c.meses.isEmpty()) {
                EXPECT_EQ(r, TResultadoAcerto::Concluido);
                const int primeiro = QString::fromLatin1(c.digitado).isEmpty() ? 10 : 901;
                EXPECT_EQ(Numeros(*m_c).at(3), primeiro);
                EXPECT_EQ(Numeros(*m_c).at(4), primeiro + 1);
            } else {
                EXPECT_EQ(r, TResultadoAcerto::Recusado);
                EXPECT_EQ(Numeros(*m_c), antes) << "nothing is written";
                EXPECT_EQ(Escritas(*m_c), 0);
                EXPECT_EQ(m_c->ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'EXECUTOU'").toInt(), 0)
                    << "no audit row for a run that did nothing";
                const int primeiro = QString::fromLatin1(c.digitado).isEmpty() ? 10 : 901;
                ASSERT_EQ(m_dialogos->Count(), caixas + 1);
                EXPECT_EQ(m_dialogos->Last().Text,
                          QStringLiteral("O acerto não foi feito: o mês receberia os sequenciais %1 a %2, e parte "
                                         "deles já numera lançamentos da entidade em %3.\rEfetue primeiro o "
                                         "acerto do sequencial contábil de %3 (ou informe o sequencial do mês "
                                         "anterior).")
                              .arg(primeiro)
                              .arg(primeiro + 1)
                              .arg(c.meses));
            }
            EXPECT_EQ(ContextoDiario(*m_c), QStringLiteral("N"));
            std::swap(conexao, m_c);
        }
    }
}

TEST_F(AcertoSequencialTest, MissingChoicesAndLocksRefuseTheRun) {
    Inserir(*m_c, {{1, 1, 1, "2026-03-10", "E", "A", 0}, {2, 1, 1, "2026-04-10", "E", "A", 0}});
    struct Caso {
        const char *trava, *travaDiario, *mes, *ug;
        const char *mensagem; // nullptr: accepted
    } casos[] = {
        {"2026-12-31", nullptr, "", "1", "Informe o Mês!!!"},
        {"2026-12-31", nullptr, "03", "", "Informe a Entidade!!!"},
        {nullptr, nullptr, "03", "1", "Diário Razão não lançado para a Entidade"},
        {"2026-02-28", nullptr, "03", "1", "Diário Razão não Lançado para o Mês"},
        // A journal posted into the chosen month itself is posted for it.
        {"2026-03-01", nullptr, "03", "1", nullptr},
        // December of the previous exercise is before March, whatever the month numbers say.
        {"2025-12-31", nullptr, "03", "1", "Diário Razão não Lançado para o Mês"},
        {"2026-12-31", "2026-04-15", "03", "1",
         "Não é possivel acertar a numeração do lançamentos do diario, pois o mesmo esta travado até "
         "15/04/2026"},
        {"2026-12-31", "2026-04-15", "04", "1", nullptr},
        // A lock of January of the next exercise does not lock this exercise's March... it is later.
        {"2026-12-31", "2027-01-10", "03", "1",
         "Não é possivel acertar a numeração do lançamentos do diario, pois o mesmo esta travado até "
         "10/01/2027"},
        {"2026-12-31", "2025-11-30", "03", "1", nullptr},
    };
    for (const Caso &c : casos) {
        m_c->ExecSQL(
            "UPDATE TABEMPRESA SET TRAVA = :T, TRAVADIARIO = :D WHERE EMPRESA = 1",
            {{"T", c.trava ? QVariant(QDate::fromString(c.trava, Qt::ISODate)) : QVariant()},
             {"D", c.travaDiario ? QVariant(QDate::fromString(c.travaDiario, Qt::ISODate)) : QVariant()}});
        m_c->ExecDirect("UPDATE CONDIA_TCE SET SEQ_SAGRES = NULL");
        m_dialogos->Clear();
        const TResultadoAcerto r = Executar(Pedido(c.mes, c.ug));
        ASSERT_EQ(m_dialogos->Count(), 1) << c.mes << " " << (c.travaDiario ? c.travaDiario : "");
        if (c.mensagem) {
            EXPECT_EQ(r, TResultadoAcerto::Recusado) << c.mensagem;
            EXPECT_EQ(m_dialogos->Last().Text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(
                m_c->ExecSQLScalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE SEQ_SAGRES IS NOT NULL").toInt(),
                0);
        } else {
            EXPECT_EQ(r, TResultadoAcerto::Concluido) << c.mes;
        }
    }
}

// The last number typed for the previous month is digits only, but one too large for a journal number
// is refused by name: the month is not renumbered from zero, and no audit row claims it was typed.
TEST_F(AcertoSequencialTest, ATypedLastNumberTooLargeForTheNumberingIsRefused) {
    Inserir(*m_c, {{1, 1, 1, "2026-03-10", "E", "A", 0}});
    m_c->ExecSQL("UPDATE TABEMPRESA SET TRAVA = :T WHERE EMPRESA = 1",
                 {{"T", QDate(2026, 12, 31)}});
    const int auditoria = m_c->ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB").toInt();
    for (const char *ultimo : {"2147483648", "99999999999999999999"}) {
        SCOPED_TRACE(ultimo);
        m_dialogos->Clear();
        EXPECT_EQ(Executar(Pedido("03", "1", true, ultimo)), TResultadoAcerto::Recusado);
        ASSERT_EQ(m_dialogos->Count(), 1);
        EXPECT_EQ(m_dialogos->Last().Text.toStdString(),
                  QStringLiteral("'%1' não é um número válido para o Sequencial do Mês anterior.")
                      .arg(QString::fromLatin1(ultimo))
                      .toStdString());
        EXPECT_EQ(m_c->ExecSQLScalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE SEQ_SAGRES IS NOT NULL").toInt(), 0);
        EXPECT_EQ(m_c->ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB").toInt(), auditoria);
    }
    // The largest number the numbering keeps is still taken.
    m_dialogos->Clear();
    EXPECT_EQ(Executar(Pedido("03", "1", true, "2147483646")), TResultadoAcerto::Concluido);
    EXPECT_EQ(m_c->ExecSQLScalar("SELECT MAX(SEQ_SAGRES) FROM CONDIA_TCE").toLongLong(), 2147483647);
}

// A base the journal's numbering keeps, but one the month's entries would carry past its largest
// number (2147483647), is refused by name with either method: no number wraps round to a negative
// one, nothing is written and no audit row is left. A base that takes the month to exactly the largest
// number still goes through.
TEST_F(AcertoSequencialTest, AMonthThatWouldNumberPastTheLargestSequenceIsRefused) {
    const std::vector<Linha> marco = {{1, 1, 1, "2026-03-10", "E", "A", 0},
                                      {2, 1, 2, "2026-03-11", "E", "A", 0},
                                      {3, 1, 3, "2026-03-12", "E", "A", 0}};
    for (bool otimizado : {true, false}) {
        for (const char *digitado : {"2147483645", "2147483647"}) {
            SCOPED_TRACE(std::string(digitado) + (otimizado ? " / otimizado" : " / por comando"));
            TTestDatabases dbs;
            std::unique_ptr<TFDConnection> conexao;
            Abrir(dbs, conexao);
            std::swap(conexao, m_c);
            Inserir(*m_c, marco);
            const int caixas = m_dialogos->Count();
            EXPECT_EQ(Executar(Pedido("03", "1", otimizado, digitado)), TResultadoAcerto::Recusado);
            EXPECT_EQ(Numeros(*m_c), (std::map<qint64, int>{{1, 0}, {2, 0}, {3, 0}})) << "nothing is written";
            EXPECT_EQ(Escritas(*m_c), 0);
            EXPECT_EQ(m_c->ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'EXECUTOU'").toInt(), 0);
            ASSERT_EQ(m_dialogos->Count(), caixas + 1);
            const qint64 primeiro = QByteArray(digitado).toLongLong() + 1;
            EXPECT_EQ(m_dialogos->Last().Text,
                      QStringLiteral("O acerto não foi feito: o mês receberia os sequenciais %1 a %2, e o "
                                     "sequencial contábil não passa de 2147483647.\rInforme um sequencial do "
                                     "mês anterior menor.")
                          .arg(primeiro)
                          .arg(primeiro + 2));
            EXPECT_EQ(ContextoDiario(*m_c), QStringLiteral("N"));
            std::swap(conexao, m_c);
        }
        // three entries after 2147483644 end on the largest number
        TTestDatabases dbs;
        std::unique_ptr<TFDConnection> conexao;
        Abrir(dbs, conexao);
        std::swap(conexao, m_c);
        Inserir(*m_c, marco);
        EXPECT_EQ(Executar(Pedido("03", "1", otimizado, "2147483644")), TResultadoAcerto::Concluido);
        EXPECT_EQ(Numeros(*m_c), (std::map<qint64, int>{{1, 2147483645}, {2, 2147483646}, {3, 2147483647}}));
        std::swap(conexao, m_c);
    }
}

TEST_F(AcertoSequencialTest, AnEntityOfAnExcludedTypeGetsTheTypeWarningOrTheNoEntriesMessage) {
    Inserir(*m_c, {{1, 2, 1, "2026-01-10", "E", "A", 0}});
    EXPECT_EQ(Executar(Pedido("01", "2"), true), TResultadoAcerto::SemLancamentos);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Title, QStringLiteral("Atenção!"));
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtWarning);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith(
        "Não é possível efetuar o acerto da sequência contábil no Diário pois a entidade selecionada está "
        "com o "
        "TIPO inválido em seu cadastro ou não existe lançamento no Diário/Razão para a entidade selecionada. "
        "\r"
        "Solução 1 - Verifique no cadastro de entidades (Menu \"Cadastros auxiliares > 13 - Entidades "
        "contábeis\" "
        "no módulo QUVA e informe corretamente o TIPO, de acordo com a entidade.\rSolução 2 - "));
    m_dialogos->Clear();
    EXPECT_EQ(Executar(Pedido("01", "2"), false), TResultadoAcerto::SemLancamentos);
    EXPECT_EQ(m_dialogos->Last().Text,
              QStringLiteral("Não houve lançamentos para a entidade no mês selecionado. "
                             "Portanto, não há necessidade de fazer esta rotina"));
    EXPECT_EQ(Numeros(*m_c).at(1), 0);
}

// Entities of types 3, 10 and 11 keep no court journal of their own: with either method their month
// has no entry to number and the type warning is shown. The neighbouring types are numbered.
TEST_F(AcertoSequencialTest, EachExcludedTypeGetsTheTypeWarningAndItsNeighboursAreNumbered) {
    Inserir(*m_c, {{1, 2, 1, "2026-01-10", "E", "A", 0}});
    const struct {
        int tipo;
        bool excluido;
    } casos[] = {{3, true}, {10, true}, {11, true}, {2, false}, {4, false}, {9, false}, {12, false}};
    for (const auto &c : casos)
        for (bool otimizado : {true, false}) {
            m_c->ExecSQL("UPDATE TABEMPRESA SET TIPO = :T WHERE EMPRESA = 2", {{"T", c.tipo}});
            m_c->ExecDirect("UPDATE CONDIA_TCE SET SEQ_SAGRES = NULL");
            m_dialogos->Clear();
            const TResultadoAcerto r = Executar(Pedido("01", "2", otimizado), true);
            ASSERT_EQ(m_dialogos->Count(), 1) << c.tipo;
            if (c.excluido) {
                EXPECT_EQ(r, TResultadoAcerto::SemLancamentos) << c.tipo << " " << otimizado;
                EXPECT_EQ(m_dialogos->Last().Title, QStringLiteral("Atenção!")) << c.tipo;
                EXPECT_EQ(Numeros(*m_c).at(1), 0) << c.tipo;
            } else {
                EXPECT_EQ(r, TResultadoAcerto::Concluido) << c.tipo << " " << otimizado;
                EXPECT_EQ(Numeros(*m_c).at(1), 1) << c.tipo;
            }
        }
}

// The journal's rows find their entity under their own database column: an entity recorded under
// another one gives the month no entry to number, with either method.
TEST_F(AcertoSequencialTest, AnEntityRecordedUnderAnotherDatabaseGivesTheMonthNoEntry) {
    Inserir(*m_c, {{1, 1, 1, "2026-01-10", "E", "A", 0}});
    m_c->ExecDirect("UPDATE TABEMPRESA SET DB = 2 WHERE EMPRESA = 1");
    for (bool otimizado : {true, false}) {
        m_dialogos->Clear();
        EXPECT_EQ(Executar(Pedido("01", "1", otimizado), true), TResultadoAcerto::SemLancamentos) << otimizado;
        EXPECT_EQ(m_dialogos->Last().Title, QStringLiteral("Atenção!")) << otimizado;
        EXPECT_EQ(Numeros(*m_c).at(1), 0) << otimizado;
    }
}

// Entries of one number and date that differ only by their event or key are entries of their own,
// numbered in the order of event and key ("NC" for a null one), with either method.
TEST_F(AcertoSequencialTest, EntriesDifferingOnlyByEventOrKeyAreNumberedApart) {
    for (bool otimizado : {true, false}) {
        m_c->ExecDirect("DELETE FROM CONDIA_TCE");
        Inserir(*m_c, {{1, 1, 1, "2026-01-05", "E2", "K1", 0},
                       {2, 1, 1, "2026-01-05", "E1", nullptr, 0},
                       {3, 1, 1, "2026-01-05", "E1", "K2", 0},
                       {4, 1, 1, "2026-01-05", "E1", "K1", 0},
                       {5, 1, 1, "2026-01-05", "E1", "K2", 0}});
        EXPECT_EQ(Executar(Pedido("01", "1", otimizado)), TResultadoAcerto::Concluido) << otimizado;
        // E1/K1, E1/K2, E1/NC, E2/K1
        EXPECT_EQ(Numeros(*m_c), (std::map<qint64, int>{{1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 2}})) << otimizado;
    }
}

// Entries with apostrophes and nulls in their keys; rows 3 and 6 already hold their final numbers.
const std::vector<Linha> kMarco = {
    {1, 1, 1, "2026-03-02", "E1", "D'AVILA", 0},  {2, 1, 1, "2026-03-02", "E1", "D'AVILA", 4},
    {3, 1, 1, "2026-03-01", "E1", "X", 1},        {4, 1, 0, "2026-03-01", "E1", "X", 0},
    {5, 1, 3, "2026-03-01", "E2", nullptr, 0},    {6, 1, 3, "2026-03-01", "E2", "NC", 4},
    {7, 1, 2, "2026-03-05", "E1", "O'NEIL'S", 9}, {8, 1, 1, "2026-03-02", "E1", "D'AVILA ", 0},
};
// By hand: (1,01/03,E1,X)=1 [3,4]; (1,02/03,E1,D'AVILA)=2 [1,2,8: trailing blank compares equal];
// (2,05/03,E1,O'NEIL'S)=3 [7]; (3,01/03,E2,NC)=4 [5,6].
const std::map<qint64, int> kMarcoNumerado = {{1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 4}, {6, 4}, {7, 3}, {8, 2}};

TEST_F(AcertoSequencialTest, BothMethodsGiveTheSameNumbersAndLeaveRightRowsUnwritten) {
    for (auto [otimizado, backend] :
         {std::pair{true, TDbBackend::Soci}, std::pair{false, TDbBackend::Soci},
          std::pair{true, TDbBackend::QtSql}, std::pair{false, TDbBackend::QtSql}}) {
        TTestDatabases dbs;
        std::unique_ptr<TFDConnection> c;
        Abrir(dbs, c, backend);
        Inserir(*c, kMarco);
        TAcertoSequencial acerto(*c, {}, QStringLiteral("QUVA"));
        EXPECT_EQ(acerto.Executar(Pedido("03", "1", otimizado)), TResultadoAcerto::Concluido) << otimizado;
        EXPECT_EQ(Numeros(*c), kMarcoNumerado) << otimizado;
        // Rows 3 (1) and 6 (4) were right; the six others changed.
        EXPECT_EQ(Escritas(*c), 6) << otimizado;
        EXPECT_EQ(ContextoDiario(*c), QStringLiteral("N")) << otimizado;
        // A second run finds nothing to change.
        EXPECT_EQ(acerto.Executar(Pedido("03", "1", otimizado)), TResultadoAcerto::Concluido);
        EXPECT_EQ(Escritas(*c), 6) << otimizado;
    }
}

// The optimised method lifts the journal lock of its session while it writes (a journal whose rows
// may only change with the lock lifted is numbered), and puts it back afterwards.
TEST_F(AcertoSequencialTest, TheOptimisedMethodWritesWithTheJournalLockLiftedAndPutsItBack) {
    Inserir(*m_c, kJaneiro);
    m_c->ExecDirect("CREATE EXCEPTION E_TESTE_TRAVA 'diario travado'");
    m_c->ExecDirect("CREATE TRIGGER TESTE_TRAVA FOR CONDIA_TCE ACTIVE BEFORE UPDATE AS BEGIN "
                    "IF (RDB$GET_CONTEXT('USER_SESSION', 'TRAVADIARIO') IS DISTINCT FROM 'S') THEN "
                    "EXCEPTION E_TESTE_TRAVA; END");
    EXPECT_EQ(Executar(Pedido("01")), TResultadoAcerto::Concluido);
    const auto n = Numeros(*m_c);
    EXPECT_EQ(n.at(102), 1);
    EXPECT_EQ(n.at(101), 2);
    EXPECT_EQ(n.at(104), 3);
    EXPECT_EQ(ContextoDiario(*m_c), QStringLiteral("N"));
}

TEST_F(AcertoSequencialTest, ARowRefusedMidRunLeavesEveryNumberAsItWas) {
    for (bool otimizado : {true, false}) {
        TTestDatabases dbs;
        std::unique_ptr<TFDConnection> c;
        Abrir(dbs, c);
        Inserir(*c, kMarco);
        c->ExecDirect("CREATE EXCEPTION E_TESTE_RECUSA 'linha recusada'");
        c->ExecDirect("CREATE TRIGGER TESTE_RECUSA FOR CONDIA_TCE ACTIVE BEFORE UPDATE AS "
                      "BEGIN IF (NEW.PK_CONDIA_TCE = 7) THEN EXCEPTION E_TESTE_RECUSA; END");
        const auto antes = Numeros(*c);
        m_dialogos->Clear();
        TAcertoSequencial acerto(*c, {}, QStringLiteral("QUVA"));
        EXPECT_EQ(acerto.Executar(Pedido("03", "1", otimizado)), TResultadoAcerto::Falhou) << otimizado;
        EXPECT_EQ(Numeros(*c), antes) << otimizado;
        EXPECT_EQ(ContextoDiario(*c), QStringLiteral("N")) << otimizado;
        ASSERT_EQ(m_dialogos->Count(), 1) << otimizado;
        EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
        EXPECT_FALSE(c->InTransaction());
    }
}

TEST_F(AcertoSequencialTest, AMonthRowLeftWithoutANumberIsAFailure) {
    // Entity 1's row under another DB does not join its entity: it cannot be numbered.
    Inserir(*m_c, {{1, 1, 1, "2026-01-10", "E", "A", 0}});
    m_c->ExecDirect(
        "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE) VALUES (1, 2, 1, 2, '2026-01-11')");
    m_c->ExecDirect("UPDATE TABEMPRESA SET DB = 1");
    m_c->ExecDirect("CREATE EXCEPTION E_TESTE_NULO 'sem numero'");
    // A trigger that clears the number the run sets on row 2.
    m_c->ExecDirect("CREATE TRIGGER TESTE_NULO FOR CONDIA_TCE ACTIVE BEFORE UPDATE AS "
                    "BEGIN IF (NEW.PK_CONDIA_TCE = 2) THEN NEW.SEQ_SAGRES = NULL; END");
    for (bool otimizado : {true, false}) {
        m_dialogos->Clear();
        EXPECT_EQ(Executar(Pedido("01", "1", otimizado)), TResultadoAcerto::Falhou) << otimizado;
        EXPECT_EQ(Numeros(*m_c).at(1), 0) << otimizado;
        EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
        EXPECT_TRUE(m_dialogos->Last().Text.contains("sem o sequencial contábil")) << otimizado;
    }
}

TEST_F(AcertoSequencialTest, AMonthOfFiftyThousandRowsWritesEachRowOnce) {
    const int linhas = 10 * TAcertoSequencial::TamanhoLote;
    for (TDbBackend backend : kBackends) {
        SCOPED_TRACE(BackendName(backend).toStdString());
        TTestDatabases dbs;
        std::unique_ptr<TFDConnection> c;
        Abrir(dbs, c, backend);
        // one entry per row, none numbered yet: every row is written, in blocks
        c->ExecDirect(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                     "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, EVENTO, CHAVE) "
                                     "VALUES (1, :I, 1, 1, '2026-04-15', 'E', LPAD(:I, 6, '0')); I = I + 1; "
                                     "END END")
                          .arg(linhas));
        TAcertoSequencial acerto(*c, {}, QStringLiteral("QUVA"));
        EXPECT_EQ(acerto.Executar(Pedido("04")), TResultadoAcerto::Concluido);
        EXPECT_EQ(Escritas(*c), linhas) << "a block was sent again";
        EXPECT_EQ(c->ExecSQLScalar("SELECT COUNT(DISTINCT SEQ_SAGRES) || ':' || MIN(SEQ_SAGRES) || ':' || "
                                   "MAX(SEQ_SAGRES) FROM CONDIA_TCE")
                      .toString(),
                  QStringLiteral("%1:1:%1").arg(linhas));
    }
}

} // namespace
