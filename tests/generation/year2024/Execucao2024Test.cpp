// The 2024 generation run where it differs from 2025: a run with errors asks about packing only when
// packing was asked for, and the session context set around the run's own writes (the repair of the
// court bank-account columns, the copy of settlement documents) is given back as it was.
#include "generation/year2024/Comparacao2024.h"
#include "generation/year2024/Fixture2024.h"

#include "foundation/core/Dialogs.h"

#include <QFile>
#include <QFileInfo>

namespace {

class Execucao2024Test : public Teste2024Base {
protected:
    QString Contexto(const char *nome) {
        return conn
            ->ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', '%1') FROM RDB$DATABASE")
                                .arg(QLatin1String(nome)))
            .toString();
    }
    // "NAME=VALUE" of every SET_CONTEXTO call since the log was emptied, in order.
    QStringList Definicoes() {
        QStringList out;
        conn->ForEachRow(
            "SELECT NOME, VALOR FROM SET_CONTEXTO_LOG ORDER BY PK_SET_CONTEXTO_LOG", {},
            [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) { out << r[0].toString() + u'=' + r[1].toString(); });
        return out;
    }
};

// No plan law: the planning IDE logs one error, so the run ends "with errors". A previous archive of the
// same name lies in the folder.
TEST_F(Execucao2024Test, ARunWithErrorsAsksAboutPackingOnlyWhenPackingWasAsked) {
    const QString zip = Pasta() + "ZUVGO_LOA_1_00.zip";
    const QByteArray anterior("arquivo compactado de uma geração anterior");
    const struct {
        const char *nome;
        bool zipar;
        int resposta; // the answer to the question, when it comes
        bool pergunta, compacta;
    } casos[] = {
        {"packing off", false, mrYes, false, false},
        {"packing on, No", true, mrNo, true, false},
        {"packing on, Yes", true, mrYes, true, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        {
            QFile f(zip);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(anterior);
        }
        QFile::remove(Pasta() + "IDE.TXT");
        dialogos->Clear();
        dialogos->QueueAnswer(c.resposta);
        auto g = Novo2024();
        EXPECT_TRUE(
            g->Gera_arquivos("LOA", "1", Pasta(), "", c.zipar, false, QStringList({"IDE - ARQUIVO"})));
        EXPECT_EQ(g->GetQuantidadeErros(), 1);
        EXPECT_TRUE(QFileInfo::exists(Pasta() + "IDE.TXT"));
        if (c.pergunta) {
            ASSERT_EQ(dialogos->Count(), 1);
            const auto caixa = dialogos->Last();
            EXPECT_EQ(caixa.Text,
                      "Arquivos gerados com Erro!!!\r\nDeseja compactar os arquivos mesmo assim?");
            EXPECT_EQ(caixa.Kind, TMsgDlgType::mtError);
            EXPECT_EQ(caixa.Buttons, mbYesNo);
            EXPECT_EQ(caixa.DefaultButton, mbYes);
        } else {
            EXPECT_EQ(dialogos->Count(), 0) << Textos().join("\n").toStdString();
        }
        if (c.compacta) {
            const auto entradas = EntradasZip(zip);
            EXPECT_TRUE(entradas.contains("IDE.TXT")) << QStringList(entradas.keys()).join(",").toStdString();
            EXPECT_TRUE(entradas.contains("PPA520824.doc"));
        } else {
            EXPECT_EQ(LeArquivo(zip), anterior);
        }
    }
}

// The repair of the court bank-account columns (run by the bank-account file CTB and the revenue file
// REC) and the copy of the documents of annulled settlements (run by ALQ) each switch the audit log off
// and lift the journal lock in one pair of calls, and give both back, as they were, in another pair:
// after their work and when a statement fails.
class Contexto2024Test : public Execucao2024Test {
protected:
    void SetUp() override {
        Execucao2024Test::SetUp();
        // a bank account whose agency the repair pads
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        ContaBancaria(10, "10", 2024, {{"AGENCIA_XML", "12"}});
        // a settlement with an invoice and its annulment in March, which has none
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", 124},
                {"PKEMP", 124},
                {"FICHA", 1},
                {"NEMPG", 124},
                {"DATAE", QDate(2024, 3, 1)},
                {"TPEM", "OR"},
                {"CODIF", 1}},
               {}, {{"VADEM", "1000"}});
        Insere("VIEWLIQ",
               {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 124}, {"NUMSUB", 5}, {"DATAE", QDate(2024, 3, 10)}},
               {}, {{"VADEM", "1000"}});
        Insere("NOTA",
               {{"DB", 1}, {"PK_NOTA", 1}, {"PKEMP", 124}, {"NUMSUB", 5}, {"TIPO_PB", "1"}, {"NOTA", "77"}},
               {}, {{"VALOR", "1000"}});
        Insere("VIEWLIQ",
               {{"DB", 1},
                {"PK_VIEWLIQ", 2},
                {"PKEMP", 124},
                {"NUMSUB", 8},
                {"NUMSUBA", 5},
                {"DATAE", QDate(2024, 3, 20)}},
               {}, {{"VADEM", "-300"}});
        Exec("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'X')");
        Exec("EXECUTE PROCEDURE SET_CONTEXTO('TRAVADIARIO', 'Y')");
        Exec("DELETE FROM SET_CONTEXTO_LOG");
    }
};

TEST_F(Contexto2024Test, EachWriteOfTheRunSetsTheContextInPairsAndGivesItBack) {
    const QStringList par{"SESSION_LOG=N", "TRAVADIARIO=S", "SESSION_LOG=X", "TRAVADIARIO=Y"};
    const struct {
        const char *nome;
        const char *recusa; // a trigger that makes the write fail, or none
        QStringList arquivos;
        int pares;
        const char *feito; // what the write left, read back
    } casos[] = {
        // a refusal first, so that the write after it still has its work to do
        {"repair refused",
         "CREATE TRIGGER RECUSA FOR DESCON ACTIVE BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END",
         {"CTB"},
         1,
         "SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10"},
        {"repair", nullptr, {"CTB", "REC"}, 2, "SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10"},
        {"copy refused",
         "CREATE TRIGGER RECUSA FOR NOTA ACTIVE BEFORE INSERT AS BEGIN EXCEPTION E_RECUSA; END",
         {"ALQ"},
         1,
         "SELECT COUNT(*) FROM NOTA WHERE NUMSUB = 8"},
        {"copy", nullptr, {"ALQ"}, 1, "SELECT COUNT(*) FROM NOTA WHERE NUMSUB = 8"},
    };
    const QStringList esperadoFeito{"12", "0012", "0", "1"};
    conn->ExecDirect("CREATE EXCEPTION E_RECUSA 'gravação recusada'");
    int i = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.recusa)
            conn->ExecDirect(QString::fromLatin1(c.recusa));
        dialogos->Clear();
        Exec("DELETE FROM SET_CONTEXTO_LOG");
        auto g = Novo2024();
        // a repair the database refuses ends the run with the database's reason (only a missing column
        // or table is an outdated database); a refused copy is a row of the log and the run goes on
        const bool reparoRecusado = c.recusa && QString::fromLatin1(c.nome).startsWith("repair");
        bool terminou = false;
        QString erro;
        try {
            terminou = GeraMensal(*g, c.arquivos);
        } catch (const EZuvError &e) {
            erro = e.Message();
        }
        if (reparoRecusado)
            EXPECT_TRUE(erro.contains(QStringLiteral("gravação recusada"))) << erro.toStdString();
        else
            ASSERT_TRUE(terminou) << erro.toStdString();
        QStringList esperado;
        for (int k = 0; k < c.pares; ++k)
            esperado << par;
        EXPECT_EQ(Definicoes(), esperado);
        EXPECT_EQ(Contexto("SESSION_LOG"), "X");
        EXPECT_EQ(Contexto("TRAVADIARIO"), "Y");
        EXPECT_EQ(conn->ExecSQLScalar(QString::fromLatin1(c.feito)).toString(), esperadoFeito[i]);
        if (c.recusa) {
            conn->ExecDirect("DROP TRIGGER RECUSA");
            if (reparoRecusado) {
                EXPECT_FALSE(Textos().contains(QStringLiteral("Base desatualizada! Atualizar o TABDEF!")));
            }
        }
        ++i;
    }
}

// The context procedure itself fails. Missing from the database, it makes the database out of date for the
// repair (warning, the file written as its trailer, an error row) and leaves the copy undone with a row of
// the log; refusing the second setting after the first held, it ends the repair's run with its reason and
// the copy's with a row of the log. Either way the contexts are as they were and nothing was written.
TEST_F(Contexto2024Test, AFailingContextProcedureIsTheFailureOfTheWriteAndGivesTheContextBack) {
    conn->ExecDirect("CREATE EXCEPTION E_RECUSA 'contexto recusado'");
    const struct {
        const char *nome;
        const char *procedimento;
        QStringList definicoes; // the settings that held, in order
    } casos[] = {
        {"procedure missing", "DROP PROCEDURE SET_CONTEXTO", {}},
        {"second setting refused",
         "CREATE OR ALTER PROCEDURE SET_CONTEXTO (NOME VARCHAR(30), VALOR VARCHAR(255)) AS "
         "DECLARE VARIABLE R INTEGER; BEGIN "
         "IF (NOME = 'TRAVADIARIO' AND VALOR = 'S') THEN EXCEPTION E_RECUSA; "
         "R = RDB$SET_CONTEXT('USER_SESSION', :NOME, :VALOR); "
         "INSERT INTO SET_CONTEXTO_LOG (DB, PK_SET_CONTEXTO_LOG, NOME, VALOR) "
         "VALUES (0, NEXT VALUE FOR GEN_PK_SEQ, :NOME, :VALOR); END",
         {"SESSION_LOG=N", "SESSION_LOG=X", "TRAVADIARIO=Y"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        conn->ExecDirect(QString::fromLatin1(c.procedimento));
        const bool faltando = QLatin1String(c.nome) == QLatin1String("procedure missing");
        for (const char *arquivo : {"CTB", "ALQ"}) {
            SCOPED_TRACE(arquivo);
            const bool reparo = QLatin1String(arquivo) == QLatin1String("CTB");
            dialogos->Clear();
            Exec("DELETE FROM SET_CONTEXTO_LOG");
            auto g = Novo2024();
            QString erro;
            try {
                GeraMensal(*g, {QString::fromLatin1(arquivo)});
            } catch (const EZuvError &e) {
                erro = e.Message();
            }
            EXPECT_EQ(Definicoes(), c.definicoes);
            EXPECT_EQ(Contexto("SESSION_LOG"), "X");
            EXPECT_EQ(Contexto("TRAVADIARIO"), "Y");
            EXPECT_EQ(conn->ExecSQLScalar("SELECT AGENCIA_XML FROM DESCON WHERE PK_DESCON = 10").toString(),
                      "12");
            EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM NOTA WHERE NUMSUB = 8").toInt(), 0);
            EXPECT_EQ(Textos().count(QStringLiteral("Base desatualizada! Atualizar o TABDEF!")),
                      reparo && faltando ? 1 : 0)
                << Textos().join("\n").toStdString();
            if (reparo && !faltando) {
                EXPECT_TRUE(erro.contains(QStringLiteral("contexto recusado"))) << erro.toStdString();
                continue;
            }
            ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
            const QStringList log = Log(*g);
            if (reparo) {
                EXPECT_EQ(Saida("CTB0324.txt"), QByteArray("99") + QByteArray(88, ' ') + "000001\r\n");
                EXPECT_EQ(log.filter(QStringLiteral("M.CTB.TCE|E|CTB0324.txt|1|")).size(), 1)
                    << log.join("\n").toStdString();
            } else {
                // the file is written all the same
                const QStringList alq = log.filter(QStringLiteral("M.ALQ.0001|E|ALQ0324.txt|1|"));
                ASSERT_EQ(alq.size(), 1) << log.join("\n").toStdString();
                EXPECT_TRUE(alq[0].contains(faltando ? QStringLiteral("SET_CONTEXTO")
                                                     : QStringLiteral("contexto recusado")))
                    << alq[0].toStdString();
                EXPECT_EQ(Linhas("ALQ0324.txt").last().left(2), "99");
            }
        }
    }
}

// A unit without court code (09009) that the budget lines of two entities of different types use, and no
// plan action: the entry check lists it once for every type of the entities whose lines reach it, so it
// is reported twice, with the same text (2025 reports each unit once).
TEST_F(Execucao2024Test, AUnitWithoutCourtCodeIsReportedOnceForEachTypeOfTheEntitiesUsingIt) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) "
         "VALUES (1, 9, '09', '009', '09', '09009', 'UNIDADE SEM CODIGO')");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 2, 5)");
    for (const int empresa : {1, 2})
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
                            "VALUES (1, %1, %1, %2, 'N', '09', '009', '09')")
                 .arg(90 + empresa)
                 .arg(empresa));
    const QString linha = QStringLiteral("I.0003|I||0|Código do ZUV não informado para a Unidade Executora "
                                         "09009-UNIDADE SEM CODIGO|Clique no botão Configurações e informe");
    auto g = Novo2024();
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
    EXPECT_EQ(Log(*g, true).filter("I.0003"), QStringList({linha, linha}));

    auto g2025 = Gerador2025(conn.get(), &progresso, QDate(2025, 3, 15));
    EXPECT_FALSE(g2025->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
    EXPECT_EQ(Log(*g2025, true).filter("I.0003"), QStringList({linha}));
}

} // namespace
