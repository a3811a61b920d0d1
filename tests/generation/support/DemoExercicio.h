#pragma once
// The demo's databases of one exercise, copied for a test (a run may repair codes in the database it
// reads), and runs of a generator over them as the program's generation screen starts them: the main
// data module of the suite's INI file over the copy (its registry-data validator, its client record's
// chart rules, the payroll database its integration settings name), the generator the screen's factory
// gives for the exercise on the module's connections; the log rows and the message boxes of each run.
#include "support/CopiaArquivo.h"
#include "generation/support/GeracaoFixture.h"

#include "chart_of_accounts/PcaspObj.h"
#include "foundation/core/DM.h"
#include "foundation/db/DatabaseBuilder.h"
#include "generation/fabrica/DmGeracaoFactory.h"
#include "platform/IniFile.h"
#include "support/DemoDatabases.h"
#include "validation/VerificacoesCadastro.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class TDemoExercicio {
public:
    using TNovoGerador = std::function<std::shared_ptr<IDmGeracao>(const TContextoGeracao &)>;

    // The generator the generation screen gets for the exercise.
    explicit TDemoExercicio(int ano)
        : TDemoExercicio(ano, [ano](const TContextoGeracao &ctx) {
              return TDmGeracaoFactory::GetInstanciaDmGeracao(ano, nullptr, ctx);
          }) {}
    TDemoExercicio(int ano, TNovoGerador novo) : m_novo(std::move(novo)) {
        for (TSuiteDatabase db : {TSuiteDatabase::Contabil, TSuiteDatabase::Tasmor, TSuiteDatabase::PCASP,
                                  TSuiteDatabase::TabDef}) {
            const QString nome = TDatabaseBuilder::FileName(db, ano);
            if (!CopiaArquivo(QDir(demo_testes::PastaModelo()).filePath(nome), QDir(m_bases.path()).filePath(nome)))
                throw std::runtime_error(("cannot copy the demo's " + nome).toStdString());
        }
        // the suite's INI file as the demo's start writes it: every database in the one folder
        const QString ini = QDir(m_bases.path()).filePath(QStringLiteral("quva.ini"));
        {
            TIniFile f(ini);
            const QString q = QStringLiteral("QUVA");
            f.WriteString(q, QStringLiteral("Ano"), QString::number(ano));
            f.WriteString(q, QStringLiteral("Servidor"), QString());
            f.WriteString(q, QStringLiteral("Dados"), m_bases.path());
            f.WriteString(q, QStringLiteral("DadosAnterior"), m_bases.path());
            f.WriteString(q, QStringLiteral("TabDef"), m_bases.path());
        }
        m_dm = std::make_unique<TDM>();
        if (TDM::Instance() != m_dm.get())
            throw std::runtime_error("another main data module is alive");
        m_dm->SetCaminhoIni(ini);
        m_dm->setQUVA_Login(QStringLiteral("demo"));
        m_dm->Conexao.Open();
        m_dm->PCASP_OBJ = CriarRegrasPCASPInicio(m_dm->CadCli().FEstado, m_dm->CadCli().FExercicio.toInt());
        TDM::SetFabricaVerificacoesCadastro(&TVerificacoesCadastro::Criar);
    }
    ~TDemoExercicio() {
        m_dm.reset();
        TDM::SetFabricaVerificacoesCadastro({});
    }
    TDemoExercicio(TDemoExercicio &&) = delete;
    TFDConnection &Conexao() { return m_dm->Conexao; }
    // The client record's main entity.
    int Principal() { return Conexao().ExecSQLScalar("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB").toInt(); }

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
        return Gera(tipo, QString::number(entidade), mes, lista);
    }
    // The same for an entity list as the screen passes it ("1, 8" for a consolidated run).
    TResultado Gera(const QString &tipo, const QString &entidades, const QString &mes,
                    const std::optional<QStringList> &lista = std::nullopt) {
        TResultado r;
        TRecordingDialogService::TScope dialogos;
        TProgressoGravado progresso;
        TContextoGeracao ctx;
        ctx.Conexao = &m_dm->Conexao;
        ctx.ConexaoTasmor = [this] { return &m_dm->ConexaoTasmor; };
        ctx.Progresso = &progresso;
        const std::shared_ptr<IDmGeracao> g = m_novo(ctx);
        if (!g)
            throw std::runtime_error("no generator for the exercise");
        r.pasta = m_saida.path() + u'/' + tipo + u'_' + QString(entidades).remove(u' ').replace(u',', u'-') + u'_' +
                  mes.left(2) + u'/';
        QDir().mkpath(r.pasta);
        r.concluiu = g->Gera_arquivos(tipo, entidades, r.pasta, mes, true, false, lista);
        TClientDataSet *log = g->GetDataSourceLog();
        for (log->First(); !log->Eof(); log->Next())
            r.erros << QStringLiteral("%1: %2 - %3")
                           .arg(log->FieldByName("Arquivo").AsString(), log->FieldByName("erro").AsString(),
                                log->FieldByName("problema").AsString());
        for (const auto &c : dialogos->Registros())
            r.caixas << c.Text;
        return r;
    }

private:
    TNovoGerador m_novo;
    QTemporaryDir m_bases, m_saida;
    std::unique_ptr<TDM> m_dm;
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

// An entity beside the demo's that has nothing of its own: its court code, its type and its users, no
// unit, budget, commitment, journal line, receipt, bank account or register row. Returns its code.
inline int AcrescentaEntidadeVazia(TDemoExercicio &demo, int ano) {
    constexpr int kVazia = 8;
    TFDConnection &c = demo.Conexao();
    c.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO, CGC, DATA_INICIO, "
                             "INCORPORADO) VALUES (1, :E, 'Entidade sem Movimento', :C, :E, 6, '01765439000188', :D, 'N')"),
              {{QStringLiteral("E"), kVazia}, {QStringLiteral("C"), 10 + kVazia}, {QStringLiteral("D"), QDate(ano, 1, 1)}});
    for (const char *login : {"demo", "programador", "@representante"})
        c.ExecSQL(QStringLiteral("INSERT INTO SENHA_EMPRESA (DB, LOGIN, EMPRESA) VALUES (1, :L, :E)"),
                  {{QStringLiteral("L"), QString::fromLatin1(login)}, {QStringLiteral("E"), kVazia}});
    return kVazia;
}

// The lines of a written file, CR LF taken off.
inline QStringList LinhasGeradas(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(não aberto)")};
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// The files of a run's folder, without its archive.
inline QStringList ArquivosDaPasta(const QString &pasta) {
    QStringList out;
    for (const QString &n : QDir(pasta).entryList(QDir::Files, QDir::Name))
        if (!n.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            out << n;
    return out;
}

// The least data, in exercise `ano`:
// - the monthly run of an entity that has nothing writes every file of the month, and each file a
//   writer's query fills holds its trailer alone ("99", blanks, sequence 000001); only IDE (its one
//   record, no trailer), ORGAO (the chosen entity, then the trailer) and ISI (the supplier, then the
//   trailer) carry a record, and only those two may log (the entity's manager and portal are missing);
// - a consolidated monthly or balance run of the main entity and that entity writes the same files with
//   the same records as the main entity's run alone (a join that pins no order may give them in another
//   order); ORGAO (and, where one record goes to each chosen entity, REP) name the second entity as well.
inline void ConfereEntidadeVazia(TDemoExercicio &demo, int ano) {
    const int vazia = AcrescentaEntidadeVazia(demo, ano);
    const int principal = demo.Principal();
    const QString mes = QStringLiteral("03 - MARÇO");
    {
        SCOPED_TRACE("monthly run of the entity without data");
        const TDemoExercicio::TResultado r = demo.Gera("MENSAL", vazia, mes);
        ASSERT_TRUE(r.concluiu) << r.caixas.join(" | ").toStdString();
        const QStringList arquivos = ArquivosDaPasta(r.pasta);
        EXPECT_EQ(arquivos.size(), 40) << arquivos.join(' ').toStdString();
        for (const QString &a : arquivos) {
            const QStringList l = LinhasGeradas(r.pasta + a);
            const QString codigo = a.left(a.indexOf(QRegularExpression(QStringLiteral("[0-9.]")))).toUpper();
            if (codigo == QLatin1String("IDE")) {
                EXPECT_EQ(l.size(), 1) << a.toStdString();
                EXPECT_FALSE(l.value(0).startsWith(QLatin1String("99"))) << a.toStdString();
                continue;
            }
            const int registros = (codigo == QLatin1String("ORGAO") || codigo == QLatin1String("ISI")) ? 1 : 0;
            ASSERT_EQ(l.size(), registros + 1) << a.toStdString() << "\n" << l.join('\n').toStdString();
            const QString trailer = l.last();
            EXPECT_TRUE(trailer.startsWith(QLatin1String("99")) && trailer.endsWith(
                            QStringLiteral("%1").arg(registros + 1, 6, 10, QChar(u'0'))))
                << a.toStdString() << ": " << trailer.toStdString();
            EXPECT_TRUE(trailer.mid(2, trailer.size() - 8).trimmed().isEmpty()) << a.toStdString();
        }
        for (const QString &e : r.erros)
            EXPECT_TRUE(e.startsWith(QLatin1String("ORGAO")) || e.startsWith(QLatin1String("ISI"))) << e.toStdString();
    }
    // The main entity's earlier run: its bank files complete the court columns of its accounts, which the
    // revenue files of some exercises read as stored (2022), so the runs compared below find them alike.
    ASSERT_TRUE(demo.Gera("MENSAL", principal, mes).concluiu);
    for (const auto &[tipo, m] : {std::pair{QStringLiteral("MENSAL"), mes}, std::pair{QStringLiteral("BALANÇO"), QString()}}) {
        SCOPED_TRACE((tipo + QStringLiteral(" run of the main entity with the entity without data")).toStdString());
        const TDemoExercicio::TResultado so = demo.Gera(tipo, principal, m);
        const TDemoExercicio::TResultado junto =
            demo.Gera(tipo, QStringLiteral("%1, %2").arg(principal).arg(vazia), m);
        ASSERT_TRUE(so.concluiu && junto.concluiu);
        const QStringList arquivos = ArquivosDaPasta(so.pasta);
        EXPECT_EQ(ArquivosDaPasta(junto.pasta), arquivos);
        for (const QString &a : arquivos) {
            QStringList l1 = LinhasGeradas(so.pasta + a), l2 = LinhasGeradas(junto.pasta + a);
            if (a.startsWith(QLatin1String("ORGAO"), Qt::CaseInsensitive) ||
                a.startsWith(QLatin1String("REP"), Qt::CaseInsensitive)) {
                EXPECT_GE(l2.size(), l1.size()) << a.toStdString();
                continue;
            }
            // the records apart from their sequence numbers
            for (QStringList *l : {&l1, &l2}) {
                for (QString &linha : *l)
                    linha.chop(6);
                l->sort();
            }
            EXPECT_EQ(l2, l1) << a.toStdString();
        }
    }
}
