#pragma once
// Shared pieces of the planning and payroll file tests: the 2026 generator on the generation
// fixture's database, record builders, and the log rows of a run.
#include "support/CopiaArquivo.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/year2026/DmArqs_2026.h"
#include "platform/Ansi.h"

#include <QTemporaryDir>
#include <initializer_list>

// Text padded with spaces on the right to exactly `n` characters (as an "S" field).
inline QString S(const QString &t, int n) {
    return t.leftJustified(n, u' ', true);
}
inline QString Brancos(int n) {
    return QString(n, u' ');
}
// A record from its fields, already written at their widths.
inline QString Reg(std::initializer_list<QString> campos) {
    QString s;
    for (const QString &c : campos)
        s += c;
    return s;
}
// The bytes of a file of these lines (Windows-1252, CR LF after every line).
inline QByteArray Arquivo(const QStringList &linhas) {
    QByteArray b;
    for (const QString &l : linhas)
        b += ToAnsi(l) + "\r\n";
    return b;
}
inline QString Trailer(int filler, int seq) {
    return QStringLiteral("99") + Brancos(filler) + QStringLiteral("%1").arg(seq, 6, 10, QChar(u'0'));
}

class LoaTestBase : public GeracaoTest {
protected:
    void SetUp() override {
        GeracaoTest::SetUp();
        // The court's municipality code has four digits.
        Exec("UPDATE CADCLI SET COD_MUNIC = '5208'");
        qputenv("ZUVGO_FORNECEDOR_INI", QByteArray());
    }
    std::unique_ptr<TDmArqs_2026> Novo2026() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        return std::make_unique<TDmArqs_2026>(ctx);
    }
    // Runs a planning generation of the given files (all when empty); true when it ended normally.
    bool GeraLoa(TDmArqs_2026 &g, const QStringList &arquivos) {
        std::optional<QStringList> lista;
        if (!arquivos.isEmpty()) {
            lista = QStringList();
            for (const QString &a : arquivos)
                lista->append(a + QStringLiteral(" - ARQUIVO"));
        }
        return g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, lista);
    }
    // "code|kind|file|line|problem" of every log row, in order.
    static QStringList Log(TDmArqsBase &g, bool comSolucao = false) {
        QStringList out;
        TClientDataSet *l = g.GetDataSourceLog();
        for (l->First(); !l->Eof(); l->Next()) {
            QString s = l->FieldByName("erro").AsString() + u'|' + l->FieldByName("tipo").AsString() + u'|' +
                        l->FieldByName("Arquivo").AsString() + u'|' + l->FieldByName("linha").AsString() +
                        u'|' + l->FieldByName("problema").AsString();
            if (comSolucao)
                s += u'|' + l->FieldByName("solucao").AsString();
            out << s;
        }
        return out;
    }
    QByteArray Saida(const QString &nome) const { return LeArquivo(Pasta() + nome); }
};

// Readable byte arrays in failure messages (the expected and written files).
inline void PrintTo(const QByteArray &b, std::ostream *os) {
    *os << '\n' << b.toStdString();
}

// The demo municipality's databases in a temporary folder, its 2026 accounting database open, the
// dialogs recorded and an output folder: what a run on the demo needs.
#include "foundation/db/DatabaseBuilder.h"
#include "support/DemoDatabases.h"

#include <QDir>

struct TDemoGeracao {
    QTemporaryDir bases, saida;
    TFDConnection conn;
    TRecordingDialogService::TScope dialogos;
    TProgressoGravado progresso;
    TDemoGeracao() {
        // built once per test run; each test works on its own copy
        const QDir origem(demo_testes::PastaModelo());
        for (const QString &f : origem.entryList(QDir::Files | QDir::Hidden))
            CopiaArquivo(origem.filePath(f), QDir(bases.path()).filePath(f));
        conn.Params().Database =
            QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
        conn.Open();
    }
    TContextoGeracao Contexto() {
        TContextoGeracao ctx;
        ctx.Conexao = &conn;
        ctx.Progresso = &progresso;
        return ctx;
    }
    QString Pasta() const { return saida.path() + u'/'; }
};
