#pragma once
// Whole runs of two exercises' generators compared file by file: every file of the runs must be the same
// byte for byte, except in the fields of an explicit list of differences (file, record type, the
// field's place), each of which must be seen; or, for a file whose records themselves differ (one more
// or one fewer), the file named with record "*".
#include "support/CopiaArquivo.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/core/DmArqsBase.h"
#include "support/DemoDatabases.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

struct TDiferencaEsperada {
    const char *arquivo;  // the file's name, "CVC0325.txt"
    const char *registro; // the record type, or "*": the file's records differ
    int inicio, largura;  // the field's place in the record (0-based) and its width
    const char *regra;    // the rule that makes the field differ
};

// The bytes of every file of a folder but the archive, by name.
inline QMap<QString, QByteArray> ArquivosGerados(const QString &pasta) {
    QMap<QString, QByteArray> out;
    const QDir d(pasta);
    for (const QString &n : d.entryList(QDir::Files | QDir::Hidden)) {
        if (n.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive))
            continue;
        QFile f(d.filePath(n));
        if (f.open(QIODevice::ReadOnly))
            out.insert(n, f.readAll());
    }
    return out;
}

inline QList<QByteArray> LinhasDe(const QByteArray &b) {
    QList<QByteArray> l = b.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    for (QByteArray &x : l)
        if (x.endsWith('\r'))
            x.chop(1);
    return l;
}

// The differences of `antigo` (the older exercise's run) from `novo` that the list does not allow, one
// text each; `vistas` gets the indexes of the list's entries that were met.
inline QStringList DiferencasNaoPrevistas(const QMap<QString, QByteArray> &antigo,
                                          const QMap<QString, QByteArray> &novo,
                                          const QList<TDiferencaEsperada> &lista, QSet<int> &vistas) {
    QStringList out;
    QStringList nomes = antigo.keys() + novo.keys();
    nomes.removeDuplicates();
    nomes.sort();
    for (const QString &nome : nomes) {
        if (!antigo.contains(nome) || !novo.contains(nome)) {
            out << nome + QStringLiteral(": escrito só por uma das execuções");
            continue;
        }
        const QByteArray &a = antigo[nome], &b = novo[nome];
        if (a == b)
            continue;
        QList<int> doArquivo;
        for (int i = 0; i < lista.size(); ++i)
            if (nome == QLatin1String(lista[i].arquivo))
                doArquivo << i;
        bool todoArquivo = false;
        for (int i : doArquivo)
            if (QByteArray(lista[i].registro) == "*") {
                vistas.insert(i);
                todoArquivo = true;
            }
        if (todoArquivo)
            continue;
        const QList<QByteArray> la = LinhasDe(a), lb = LinhasDe(b);
        if (la.size() != lb.size()) {
            out << QStringLiteral("%1: %2 linhas contra %3").arg(nome).arg(la.size()).arg(lb.size());
            continue;
        }
        for (int k = 0; k < la.size(); ++k) {
            if (la[k] == lb[k])
                continue;
            const QByteArray tipo = la[k].left(2);
            if (la[k].size() != lb[k].size() || lb[k].left(2) != tipo) {
                out << QStringLiteral("%1 linha %2: registros diferentes").arg(nome).arg(k + 1);
                continue;
            }
            QByteArray ma = la[k], mb = lb[k];
            for (int i : doArquivo) {
                const TDiferencaEsperada &d = lista[i];
                if (tipo != d.registro)
                    continue;
                if (ma.mid(d.inicio, d.largura) != mb.mid(d.inicio, d.largura))
                    vistas.insert(i);
                ma.replace(d.inicio, d.largura, QByteArray(d.largura, '#'));
                mb.replace(d.inicio, d.largura, QByteArray(d.largura, '#'));
            }
            if (ma == mb)
                continue;
            QStringList faixas;
            for (int p = 0; p < ma.size();) {
                if (ma[p] == mb[p]) {
                    ++p;
                    continue;
                }
                int q = p;
                while (q < ma.size() && ma[q] != mb[q])
                    ++q;
                faixas << QStringLiteral("%1+%2 [%3|%4]")
                              .arg(p)
                              .arg(q - p)
                              .arg(QString::fromLatin1(la[k].mid(p, q - p)),
                                   QString::fromLatin1(lb[k].mid(p, q - p)));
                p = q;
            }
            out << QStringLiteral("%1 linha %2 registro %3: %4")
                       .arg(nome)
                       .arg(k + 1)
                       .arg(QString::fromLatin1(tipo), faixas.join(QStringLiteral(", ")));
        }
    }
    return out;
}

// The files of a monthly run in `pasta` of the codes given: "<code><mmaa>.txt", and the identification
// files by their fixed names ("IDE.TXT").
inline QMap<QString, QByteArray> ArquivosDosCodigos(const QString &pasta, const QStringList &codigos,
                                                    const QString &mmaa) {
    QMap<QString, QByteArray> out;
    const QMap<QString, QByteArray> todos = ArquivosGerados(pasta);
    for (auto it = todos.cbegin(); it != todos.cend(); ++it)
        for (const QString &c : codigos)
            if (it.key() == c + QStringLiteral(".TXT") || it.key() == c + mmaa + QStringLiteral(".txt"))
                out.insert(it.key(), it.value());
    return out;
}

// Two runs differ only as the list says, and every difference of the list is met.
inline void ConfereDiferencas(const QMap<QString, QByteArray> &antigo, const QMap<QString, QByteArray> &novo,
                              const QList<TDiferencaEsperada> &lista) {
    QSet<int> vistas;
    const QStringList fora = DiferencasNaoPrevistas(antigo, novo, lista, vistas);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
    for (int i = 0; i < lista.size(); ++i)
        EXPECT_TRUE(vistas.contains(i)) << "not met: " << lista[i].regra;
}

// Every line of the files at the width of its code (`mmaa` as in ArquivosDosCodigos).
inline void ConfereLargurasDosCodigos(const QMap<QString, QByteArray> &arquivos, const QHash<QString, int> &larguras,
                                      const QString &mmaa) {
    for (auto it = arquivos.cbegin(); it != arquivos.cend(); ++it) {
        const QString codigo = it.key().section(u'.', 0, 0).remove(mmaa);
        for (const QByteArray &l : LinhasDe(it.value()))
            EXPECT_EQ(l.size(), larguras.value(codigo)) << it.key().toStdString() << ": " << l.toStdString();
    }
}

// The demo municipality's databases, built once per test run; each run works on its own copy of the
// accounting database of `ano` (a run repairs and numbers rows of it).
class TDemoAnterior {
public:
    static const QString &Modelo() {
        static const QString caminho = demo_testes::PastaModelo();
        return caminho;
    }
    // A fresh copy of the accounting database of `ano`, open.
    std::unique_ptr<TFDConnection> Copia(int ano) {
        auto pasta = std::make_unique<QTemporaryDir>();
        const QString nome = TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, ano);
        CopiaArquivo(QDir(Modelo()).filePath(nome), QDir(pasta->path()).filePath(nome));
        auto c = std::make_unique<TFDConnection>();
        c->Params().Database = QDir(pasta->path()).filePath(nome);
        c->Open();
        m_pastas.push_back(std::move(pasta));
        return c;
    }

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_pastas;
};

// One whole run of a generator on a copy of the demo of `ano`: the entity of the client record, every
// file of the type, written into `pasta`. Returns the files.
inline QMap<QString, QByteArray>
ExecucaoInteira(TDemoAnterior &demo, int ano, const QString &tipo, const QString &mes, const QString &pasta,
                const std::function<std::unique_ptr<TDmArqsBase>(const TContextoGeracao &)> &novo) {
    auto c = demo.Copia(ano);
    TRecordingDialogService::TScope dialogos;
    TContextoGeracao ctx;
    ctx.Conexao = c.get();
    ctx.Hoje = [ano] { return QDate(ano, 3, 15); };
    auto g = novo(ctx);
    const QString ug =
        c->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB")).toString();
    QDir().mkpath(pasta);
    g->Gera_arquivos(tipo, ug, pasta + u'/', mes, false, false, std::nullopt);
    g.reset();
    c->Close();
    return ArquivosGerados(pasta);
}

using TNovoGerador = std::function<std::unique_ptr<TDmArqsBase>(const TContextoGeracao &)>;

// The planning, the months of March and July, the payroll of March and the annual balance, each run by
// the older and by the newer generator on copies of the demo of `ano`: every file the same but in the
// listed fields, and every listed difference met.
inline void ComparaExecucoesInteiras(int ano, const TNovoGerador &antigo, const TNovoGerador &novo,
                                     const QList<TDiferencaEsperada> &lista) {
    TDemoAnterior demo;
    QTemporaryDir saida;
    const struct {
        const char *tipo, *mes;
    } execucoes[] = {{"LOA", ""},
                     {"MENSAL", "03 - MARÇO"},
                     {"MENSAL", "07 - JULHO"},
                     {"FOLHA", "03 - MARÇO"},
                     {"BALANÇO", ""}};
    QSet<int> vistas;
    int k = 0;
    for (const auto &e : execucoes) {
        const QString tipo = QString::fromUtf8(e.tipo), mes = QString::fromUtf8(e.mes);
        SCOPED_TRACE((tipo + u' ' + mes).toStdString());
        ++k;
        const auto doAntigo =
            ExecucaoInteira(demo, ano, tipo, mes, saida.filePath(QStringLiteral("antigo%1").arg(k)), antigo);
        const auto doNovo =
            ExecucaoInteira(demo, ano, tipo, mes, saida.filePath(QStringLiteral("novo%1").arg(k)), novo);
        EXPECT_FALSE(doAntigo.isEmpty());
        const QStringList fora = DiferencasNaoPrevistas(doAntigo, doNovo, lista, vistas);
        EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
    }
    for (int i = 0; i < lista.size(); ++i)
        EXPECT_TRUE(vistas.contains(i))
            << "not met: " << lista[i].arquivo << " " << lista[i].registro << " " << lista[i].regra;
}
