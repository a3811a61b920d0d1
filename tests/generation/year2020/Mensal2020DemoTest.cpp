// The monthly runs of the 2020 demo municipality for January and March: every file of this group is
// written, each line at its record width, and the contracts file holds the March contract with its work,
// extension, value change and cancellation.
#include "generation/support/GeracaoFixture.h"
#include "support/CopiaArquivo.h"
#include "generation/year2020/DmArqs_2020.h"

#include "foundation/db/DatabaseBuilder.h"
#include "platform/Ansi.h"
#include "support/DemoDatabases.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Lines of a file written in CR LF lines (Windows-1252); empty when it is missing.
QStringList LinhasCrLf(const QString &caminho) {
    QByteArray b = LeArquivo(caminho);
    QStringList out;
    if (!b.endsWith("\r\n"))
        return out;
    b.chop(2);
    for (const QByteArray &l : b.split('\n'))
        out << FromAnsi(l.endsWith('\r') ? l.chopped(1) : l);
    return out;
}

// record width of each file of the group
const QList<std::pair<const char *, int>> kLarguras = {
    {"IDE", 28},  {"ORGAO", 413}, {"ISI", 638}, {"UOC", 390}, {"AOC", 86},  {"COB", 324}, {"EMP", 979},
    {"ANL", 349}, {"EOC", 77},    {"LQD", 357}, {"ALQ", 242}, {"CON", 939}, {"RSP", 157}, {"CVC", 262},
    {"ECL", 76},  {"DFR", 213},   {"DIC", 216}, {"DCL", 90},  {"PAR", 62},  {"AAL", 287}, {"PCT", 185}};

class Mensal2020Demo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_bases = new QTemporaryDir;
        demo_testes::CopiaDemo(s_bases->path());
    }
    static void TearDownTestSuite() {
        delete s_bases;
        s_bases = nullptr;
    }
    void SetUp() override {
        for (TSuiteDatabase db : {TSuiteDatabase::Contabil, TSuiteDatabase::Tasmor}) {
            const QString nome = TDatabaseBuilder::FileName(db, db == TSuiteDatabase::Contabil ? 2020 : 2026);
            CopiaArquivo(QDir(s_bases->path()).filePath(nome), QDir(bases.path()).filePath(nome));
        }
        conn = std::make_unique<TFDConnection>();
        conn->Params().Database =
            QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2020));
        conn->Open();
        tasmor = std::make_unique<TFDConnection>();
        tasmor->Params().Database =
            QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Tasmor, 2026));
        tasmor->Open();
    }
    // The monthly run of the city hall for `mes`; its folder.
    QString Gera(const QString &mes, QStringList &log) {
        TRecordingDialogService::TScope dialogos;
        TProgressoGravado progresso;
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.ConexaoTasmor = [this] { return tasmor.get(); };
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2020, 4, 2); };
        TDmArqs_2020 g(ctx);
        const QString pasta = saida.path() + u'/' + mes.left(2) + u'/';
        QDir().mkpath(pasta);
        EXPECT_TRUE(g.Gera_arquivos("MENSAL", "1", pasta, mes, false, true, std::nullopt));
        for (g.CdsLog->First(); !g.CdsLog->Eof(); g.CdsLog->Next())
            log << QStringLiteral("%1: %2 - %3")
                       .arg(g.CdsLog->FieldByName("Arquivo").AsString(), g.CdsLog->FieldByName("erro").AsString(),
                            g.CdsLog->FieldByName("problema").AsString());
        return pasta;
    }
    static void ConfereLarguras(const QString &pasta, const QString &mm) {
        for (const auto &[codigo, largura] : kLarguras) {
            const QString c = QLatin1String(codigo);
            const QString nome =
                c == u"IDE" || c == u"ORGAO" ? c + QStringLiteral(".TXT") : c + mm + QStringLiteral("20.txt");
            const QStringList linhas = LinhasCrLf(pasta + nome);
            ASSERT_FALSE(linhas.isEmpty()) << nome.toStdString();
            for (const QString &l : linhas)
                EXPECT_EQ(l.size(), largura) << nome.toStdString() << ": " << l.toStdString();
            if (c != u"IDE") {
                EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("99"))) << nome.toStdString();
            }
        }
    }

    static QTemporaryDir *s_bases;
    QTemporaryDir bases, saida;
    std::unique_ptr<TFDConnection> conn, tasmor;
};
QTemporaryDir *Mensal2020Demo::s_bases = nullptr;

TEST_F(Mensal2020Demo, MarchAndJanuaryWriteEveryFileAtItsWidth) {
    QStringList log;
    const QString marco = Gera(QStringLiteral("03 - MARÇO"), log);
    ConfereLarguras(marco, QStringLiteral("03"));
    // the March contract: its record, the work, the extension, the value change and the cancellation
    QStringList tipos;
    for (const QString &l : LinhasCrLf(marco + "CON0320.txt"))
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "21", "22", "23", "99"}));
    QStringList doContrato;
    for (const QString &r : log)
        if (r.startsWith(QStringLiteral("CON0320.txt")) || r.startsWith(QStringLiteral("ORGAO.TXT")) ||
            r.startsWith(QStringLiteral("UOC0320.txt")))
            doContrato << r;
    EXPECT_TRUE(doContrato.isEmpty()) << doContrato.join(u'\n').toStdString();
    log.clear();
    const QString janeiro = Gera(QStringLiteral("01 - JANEIRO"), log);
    ConfereLarguras(janeiro, QStringLiteral("01"));
    // January sends the chart of accounts: a unit type, its levels and its accounts (March does not)
    QSet<QString> pct;
    for (const QString &l : LinhasCrLf(janeiro + "PCT0120.txt"))
        pct << l.left(2);
    EXPECT_EQ(pct, QSet<QString>({"10", "11", "12", "99"}));
    EXPECT_EQ(LinhasCrLf(marco + "PCT0320.txt").size(), 1);
}

} // namespace
