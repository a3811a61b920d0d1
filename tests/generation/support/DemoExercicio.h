#pragma once
// The demo's databases of one exercise, copied for a test (a run may repair codes in the database it
// reads), and runs of a generator over them as the generation screen starts them: the log rows and the
// message boxes of each run.
#include "support/CopiaArquivo.h"
#include "generation/support/GeracaoFixture.h"

#include "foundation/db/DatabaseBuilder.h"
#include "support/DemoDatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class TDemoExercicio {
public:
    using TNovoGerador = std::function<std::unique_ptr<TDmArqsBase>(const TContextoGeracao &)>;

    TDemoExercicio(int ano, TNovoGerador novo) : m_ano(ano), m_novo(std::move(novo)) {
        for (TSuiteDatabase db : {TSuiteDatabase::Contabil, TSuiteDatabase::Tasmor, TSuiteDatabase::PCASP,
                                  TSuiteDatabase::TabDef}) {
            const QString nome = TDatabaseBuilder::FileName(db, ano);
            if (!CopiaArquivo(QDir(demo_testes::PastaModelo()).filePath(nome), QDir(m_bases.path()).filePath(nome)))
                throw std::runtime_error(("cannot copy the demo's " + nome).toStdString());
        }
        m_conn = Abre(TSuiteDatabase::Contabil);
        m_tasmor = Abre(TSuiteDatabase::Tasmor);
    }
    TFDConnection &Conexao() { return *m_conn; }
    // The client record's main entity.
    int Principal() { return m_conn->ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt(); }

    struct TResultado {
        bool concluiu = false;
        QStringList erros; // "file: code - problem", one per log row
        QStringList caixas;
        QString pasta;
    };
    // A run for one entity that packs its archive, in a folder of its own; with `lista`, of those files
    // only (items "EMP - ...", as the screen lists them).
    TResultado Gera(const QString &tipo, int entidade, const QString &mes,
                    const std::optional<QStringList> &lista = std::nullopt) {
        TResultado r;
        TRecordingDialogService::TScope dialogos;
        TProgressoGravado progresso;
        TContextoGeracao ctx;
        ctx.Conexao = m_conn.get();
        ctx.ConexaoTasmor = [this] { return m_tasmor.get(); };
        ctx.Progresso = &progresso;
        const std::unique_ptr<TDmArqsBase> g = m_novo(ctx);
        r.pasta = m_saida.path() + u'/' + tipo + u'_' + QString::number(entidade) + u'_' + mes.left(2) + u'/';
        QDir().mkpath(r.pasta);
        r.concluiu = g->Gera_arquivos(tipo, QString::number(entidade), r.pasta, mes, true, false, lista);
        for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next())
            r.erros << QStringLiteral("%1: %2 - %3")
                           .arg(g->CdsLog->FieldByName("Arquivo").AsString(),
                                g->CdsLog->FieldByName("erro").AsString(),
                                g->CdsLog->FieldByName("problema").AsString());
        for (const auto &c : dialogos->Registros())
            r.caixas << c.Text;
        return r;
    }

private:
    std::unique_ptr<TFDConnection> Abre(TSuiteDatabase db) {
        auto c = std::make_unique<TFDConnection>();
        c->Params().Database = QDir(m_bases.path()).filePath(TDatabaseBuilder::FileName(db, m_ano));
        c->Open();
        return c;
    }
    int m_ano;
    TNovoGerador m_novo;
    QTemporaryDir m_bases, m_saida;
    std::unique_ptr<TFDConnection> m_conn, m_tasmor;
};

// Every generation a new user runs over a demo's exercise: the plan and budget, each month, March's
// payroll and the annual balance; the archive's name ends with the month ("00" for the plan and budget,
// none for the balance).
struct TGeracaoDemo {
    QString tipo, mes, sufixoZip;
};
inline QList<TGeracaoDemo> GeracoesDemo() {
    static const QStringList meses = {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",
                                      "05 - MAIO",    "06 - JUNHO",     "07 - JULHO",    "08 - AGOSTO",
                                      "09 - SETEMBRO", "10 - OUTUBRO",  "11 - NOVEMBRO", "12 - DEZEMBRO"};
    QList<TGeracaoDemo> g{{"LOA", "", "00"}};
    for (const QString &m : meses)
        g << TGeracaoDemo{"MENSAL", m, m.left(2)};
    return g << TGeracaoDemo{"FOLHA", meses[2], "03"} << TGeracaoDemo{"BALANÇO", "", ""};
}

// The demo's entity made to have errors (7) in its monthly run of March of exercise `ano`: the two
// error rows it was made with, each under its file, and the message of files written with errors.
inline void ConfereEntidadeComErros(TDemoExercicio &demo, int ano) {
    const TDemoExercicio::TResultado r = demo.Gera("MENSAL", 7, "03 - MARÇO");
    const QString aa = QString::number(ano).right(2);
    const QString modalidade = "EMP03" + aa + ".txt: M.EMP.0001 - Campo \"Modalidade de Licitação\" não pode ser vazio";
    const QString unidade = "EXT03" + aa + ".txt: M.EXT.0001 - Campo \"Código da Unidade\" não pode ser vazio";
    EXPECT_EQ(r.erros.count(modalidade), 1) << r.erros.join(u'\n').toStdString();
    EXPECT_EQ(r.erros.count(unidade), 1) << r.erros.join(u'\n').toStdString();
    ASSERT_FALSE(r.caixas.isEmpty());
    EXPECT_TRUE(r.caixas.first().startsWith("Arquivos gerados com Erro!!!")) << r.caixas.join(" | ").toStdString();
}

// Every generation of the exercise's main entity runs with no error row and packs its archive.
inline void ConfereDemoSemErros(TDemoExercicio &demo, int ano) {
    ASSERT_EQ(demo.Conexao().ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
              QString::number(ano));
    const int principal = demo.Principal();
    for (const TGeracaoDemo &c : GeracoesDemo()) {
        SCOPED_TRACE((c.tipo + u' ' + c.mes).toStdString());
        const TDemoExercicio::TResultado r = demo.Gera(c.tipo, principal, c.mes);
        EXPECT_TRUE(r.concluiu) << r.caixas.join(" | ").toStdString();
        EXPECT_TRUE(r.erros.isEmpty()) << r.erros.size() << " error rows:\n" << r.erros.join(u'\n').toStdString();
        if (r.erros.isEmpty()) {
            EXPECT_EQ(r.caixas, QStringList({"Arquivos gerados com Sucesso!!!"}));
        }
        const QString zip = QStringLiteral("ZUVGO_%1_%2_%3.zip").arg(c.tipo).arg(principal).arg(c.sufixoZip);
        EXPECT_TRUE(QFileInfo::exists(r.pasta + zip)) << QDir(r.pasta).entryList().join(" ").toStdString();
    }
}
