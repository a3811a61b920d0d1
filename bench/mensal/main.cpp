// A whole generation of one type (MENSAL by default, also BALANCO, LOA, FOLHA) through the generator the
// screen asks the factory for, on a seeded synthetic municipality: the demo city built from db/ with its
// commitments (settlements, payments, withholdings) and its journal of the month cloned up to the asked
// sizes. The references: the same run's queries replayed with the same parameters as a plain fetch, once
// through the project's query layer (no record core, no dataset) and once through the client library
// directly; and the engine's limit, every row of the tables the run reads (the journal, the commitments and
// their details, once each, no joins) read through the client library. The sides alternate over several
// rounds (the first round generates first, to capture the run's statements); each round's times, ratios
// and the peak memory of each side are printed, then the medians and ranges, the slowest statements (all
// of them, with time, rows and the engine's plan, in consultas.txt with --out; the plans printed with
// --planos, with every NATURAL read of a table of more than 10,000 rows), and the time of packing the last
// round's files again as the run packs them, with the ratio left without it. The city is made in --dados
// when that folder has none yet, and reused from it on later runs. With --escalas the whole measure runs on
// cities of each journal size (commitments in proportion, each in its own sub-folder of --dados), the sizes
// taking turns in every round, and each size's times are printed with the cost per line against the
// largest, beside the same figure of the read of the input tables. It asserts nothing.
// With --ano the city and the generator are those of that exercise (the demo's databases of each year).
// With --so-geracao only the generation runs, round after round in this one process (as a clerk who
// generates several months in one sitting): the resident memory before the first round, each round's
// time, the process's peak resident memory in it and what stays resident after it (each split by kind of
// memory, the peak's as sampled at it), then the last round's peak against the first's.
//   bench_mensal [--tipo MENSAL|BALANCO|LOA|FOLHA] [--ano AAAA] [--lancamentos N] [--empenhos N] [--mes MM]
//                [--rodadas N] [--out DIR] [--dados DIR] [--ignorar-mov-contabil] [--planos]
//                [--escalas N1,N2,...] [--so-geracao]
#include "../comum/Medidas.h"
#include "ClienteFb.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/core/CompactaArquivos.h"
#include "generation/core/PerfilGeracao.h"
#include "generation/fabrica/DmGeracaoFactory.h"
#include "tools/dbtool/DemoData.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

using bench::Mediana;
using bench::PicoKb;
using bench::ZeraPico;

namespace {

struct TOpcoes {
    QString Tipo = TiposGeracao::Mensal;
    qint64 Lancamentos = 1000000;
    qint64 Empenhos = 100000;
    int Mes = 3;
    int Ano = 2026;
    int Rodadas = 3;
    QString Saida, Dados;
    bool IgnorarMovContabil = false;
    bool Planos = false;
    bool SoGeracao = false;
    QList<qint64> Escalas;
};

[[noreturn]] void Uso(const char *erro) {
    std::fprintf(stderr,
                 "%s\nuso: bench_mensal [--tipo MENSAL|BALANCO|LOA|FOLHA] [--ano AAAA] [--lancamentos N] "
                 "[--empenhos N] "
                 "[--mes MM] [--rodadas N] [--out DIR] [--dados DIR] [--ignorar-mov-contabil] [--planos] "
                 "[--escalas N1,N2,...] [--so-geracao]\n",
                 erro);
    std::exit(2);
}

TOpcoes LeOpcoes(const QStringList &args) {
    TOpcoes o;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        auto valor = [&]() -> QString {
            if (i + 1 >= args.size())
                Uso("falta o valor de uma opção");
            return args[++i];
        };
        auto numero = [&](qint64 minimo) {
            bool ok = false;
            const qint64 n = valor().toLongLong(&ok);
            if (!ok || n < minimo)
                Uso("número inválido");
            return n;
        };
        if (a == u"--tipo") {
            const QString t = valor().toUpper();
            if (t == u"BALANCO" || t == TiposGeracao::Balanco)
                o.Tipo = TiposGeracao::Balanco;
            else if (t == TiposGeracao::Mensal || t == TiposGeracao::LOA || t == TiposGeracao::Folha)
                o.Tipo = t;
            else
                Uso("tipo desconhecido");
        } else if (a == u"--ano") {
            o.Ano = int(numero(0));
            if (o.Ano < 2018 || o.Ano > 2026)
                Uso("exercício sem banco de demonstração (2018 a 2026)");
        } else if (a == u"--lancamentos") {
            o.Lancamentos = numero(0);
        } else if (a == u"--empenhos") {
            o.Empenhos = numero(0);
        } else if (a == u"--mes") {
            o.Mes = int(numero(1));
            if (o.Mes > 12)
                Uso("mês inválido");
        } else if (a == u"--rodadas") {
            o.Rodadas = int(numero(1));
        } else if (a == u"--out") {
            o.Saida = valor();
        } else if (a == u"--dados") {
            o.Dados = valor();
        } else if (a == u"--ignorar-mov-contabil") {
            o.IgnorarMovContabil = true;
        } else if (a == u"--planos") {
            o.Planos = true;
        } else if (a == u"--so-geracao") {
            o.SoGeracao = true;
        } else if (a == u"--escalas") {
            for (const QString &n : valor().split(u',', Qt::SkipEmptyParts)) {
                bool ok = false;
                const qint64 v = n.trimmed().toLongLong(&ok);
                if (!ok || v < 1)
                    Uso("tamanho inválido em --escalas");
                o.Escalas << v;
            }
        } else {
            Uso("opção desconhecida");
        }
    }
    return o;
}

double Segundos(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e9;
}

// ---- the synthetic city

// Integer key columns that tell one copy of a commitment (its settlements, payments, orders, cheques and
// withholdings) from another: shifted by the copy's number times kPasso.
// kPasso at least, more when a table already holds larger numbers in that column. The revenue entry
// number (NLANC) is only a row's own key: it comes from a sequence. The commitment number (NEMPG) is
// not shifted: the court's records give it six digits, so each copy numbers its commitments after the
// template's, in the template's order (see kNumeroEmpenho).
const QStringList kChaves{"PKEMP", "PKEMPA", "PKEMPE", "PKEMPR", "NEMPG", "ORDPG", "CHEQORD", "CHEQORDR"};
constexpr qint64 kPasso = 100000;
QHash<QString, qint64> g_passos;
// The commitment number of copy K >= 1: base + (K - 1) * distinct + the rank of the template's number
// among the template's distinct numbers (BENCH_NEMPG), so the copies stay apart from the template and
// from each other, and the same number in two rows (a commitment and its payment split) stays one.
struct TNumeroEmpenho {
    qint64 Base = 0, Distintos = 0;
} g_numeroEmpenho;
constexpr qint64 kMaiorNumeroEmpenho = 999999;
// Tables of a commitment's life; rows with a commitment (or payment order) are cloned with it.
const struct {
    const char *tabela, *filtro;
} kTabelasEmpenho[] = {{"DESPES", "PKEMP IS NOT NULL"},
                       {"VIEWLIQ", "PKEMP IS NOT NULL"},
                       {"NOTA", "PKEMP IS NOT NULL"},
                       {"VIEWLIQ_DOCFISCAL", "PKEMP IS NOT NULL"},
                       {"DESSUB", "PKEMP IS NOT NULL"},
                       {"SUBORD", "PKEMP IS NOT NULL"},
                       {"RATEIO_PAGAMENTO", "PKEMP IS NOT NULL"},
                       {"ORDPAG", "ORDPG IS NOT NULL"},
                       {"CHEQORD", "ORDPG IS NOT NULL"},
                       {"RECEIT", "PKEMP IS NOT NULL"}};

struct TColuna {
    QString Nome;
    bool Inteiro = false, Decimal = false, Data = false;
};

QList<TColuna> Colunas(TFDConnection &c, const QString &tabela) {
    QList<TColuna> cols;
    c.ForEachRow(
        QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = :T AND F.RDB$COMPUTED_BLR IS NULL "
            "ORDER BY RF.RDB$FIELD_POSITION"),
        {{QStringLiteral("T"), tabela}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            TColuna col;
            col.Nome = r[0].toString();
            const int tipo = r[1].toInt(), escala = r[2].toInt();
            col.Decimal = escala < 0;
            col.Inteiro = !col.Decimal && (tipo == 7 || tipo == 8 || tipo == 16);
            col.Data = tipo == 12;
            cols.append(col);
        });
    return cols;
}

// INSERT ... SELECT of a table's template rows once per copy number K of BENCH_N (K <= :COPIAS): the
// surrogate key from the key sequence, the commitment keys shifted, the amounts multiplied by 1 + K mod 9
// (so every copy's sums still agree).
QString SqlClone(const QString &tabela, const QList<TColuna> &cols, const QString &filtro,
                 const std::function<QString(const TColuna &)> &especial) {
    QStringList nomes, exprs;
    QString numero; // the join that gives the commitment number its rank
    for (const TColuna &col : cols) {
        const QString t = QStringLiteral("T.") + col.Nome;
        QString e = especial ? especial(col) : QString();
        if (!e.isEmpty()) {
        } else if (col.Nome == QStringLiteral("PK_") + tabela) {
            e = QStringLiteral("NEXT VALUE FOR GEN_PK_SEQ");
        } else if (col.Nome == u"PKNOTA" || col.Nome == u"PKDOCFISCAL") {
            e = QStringLiteral("NULL"); // the insert trigger gives the new row's own key
        } else if (col.Nome == u"NLANC") {
            e = QStringLiteral("NEXT VALUE FOR BENCH_SEQ_NLANC");
        } else if (col.Inteiro && col.Nome == u"NEMPG") {
            e = QStringLiteral("%1 + (N.K - 1) * %2 + R.POSTO").arg(g_numeroEmpenho.Base).arg(g_numeroEmpenho.Distintos);
            numero = QStringLiteral(" LEFT JOIN BENCH_NEMPG R ON R.ANTIGO = T.NEMPG");
        } else if (col.Inteiro && kChaves.contains(col.Nome)) {
            e = t + QStringLiteral(" + N.K * ") + QString::number(g_passos.value(col.Nome, kPasso));
        } else if (col.Decimal) {
            e = t + QStringLiteral(" * (1 + MOD(N.K, 9))");
        } else {
            e = t;
        }
        nomes << col.Nome;
        exprs << e;
    }
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 T CROSS JOIN BENCH_N N%5 WHERE N.K <= :COPIAS "
                          "AND T.%4")
        .arg(tabela, nomes.join(u", "), exprs.join(u", "), filtro, numero);
}

struct TCidade {
    qint64 Lancamentos = 0, Empenhos = 0;
};

qint64 Conta(TFDConnection &c, const QString &sql) {
    return c.ExecSQLScalar(sql).toLongLong();
}

TCidade CriaCidade(const QString &pasta, const TOpcoes &o) {
    BuildDemoDatabases(TDatabaseBuilder(), pasta);
    const QString banco = QDir(pasta).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, o.Ano));
    // cloned without the engine's synchronous writes, which the city has again once made (below)
    TDatabaseBuilder::SetForcedWrites(banco, false);
    TFDConnection c;
    c.Params().Database = banco;
    c.Open();
    // the template month: March of the exercise
    const QString marco = QStringLiteral("DATE '%1-03-01' AND DATE '%1-03-31'").arg(o.Ano);
    const qint64 modelosEmp = Conta(c, QStringLiteral("SELECT COUNT(*) FROM DESPES"));
    // The journal of March carries the court sequence, as after the sequence correction.
    c.ExecDirect("CREATE SEQUENCE BENCH_SEQ_SAGRES");
    // after the numbers the demo journal may carry already
    c.ExecDirect(
        QStringLiteral("ALTER SEQUENCE BENCH_SEQ_SAGRES RESTART WITH %1")
            .arg(std::max<qint64>(1000, Conta(c, QStringLiteral("SELECT COALESCE(MAX(SEQ_SAGRES), 0) "
                                                                "+ 1 FROM CONDIA_TCE")))));
    c.ExecSQL(QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = NEXT VALUE FOR BENCH_SEQ_SAGRES "
                             "WHERE SEQ_SAGRES IS NULL AND DATAE BETWEEN ") +
              marco);
    const qint64 modelosDiario =
        Conta(c, QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE DATAE BETWEEN ") + marco);
    const qint64 copiasEmp = modelosEmp ? (o.Empenhos + modelosEmp - 1) / modelosEmp - 1 : 0;
    const qint64 copiasDiario = modelosDiario ? (o.Lancamentos + modelosDiario - 1) / modelosDiario - 1 : 0;
    for (const auto &t : kTabelasEmpenho)
        for (const TColuna &col : Colunas(c, QLatin1String(t.tabela)))
            if (col.Inteiro && kChaves.contains(col.Nome) && col.Nome != u"NEMPG") {
                const qint64 maior = Conta(
                    c, QStringLiteral("SELECT MAX(ABS(%1)) FROM %2").arg(col.Nome, QLatin1String(t.tabela)));
                qint64 &passo = g_passos[col.Nome];
                passo = std::max(passo, kPasso);
                while (passo <= maior)
                    passo *= 10;
                if ((copiasEmp + 1) * passo > 2000000000)
                    Uso("empenhos demais para as chaves inteiras");
            }
    c.ExecDirect("CREATE SEQUENCE BENCH_SEQ_NLANC");
    c.ExecDirect(QStringLiteral("ALTER SEQUENCE BENCH_SEQ_NLANC RESTART WITH %1")
                     .arg(Conta(c, QStringLiteral("SELECT COALESCE(MAX(NLANC), 0) + 1 FROM RECEIT"))));
    // the template's commitment numbers (of every table that carries one) by rank
    QStringList comNumero;
    for (const auto &t : kTabelasEmpenho)
        for (const TColuna &col : Colunas(c, QLatin1String(t.tabela)))
            if (col.Nome == u"NEMPG")
                comNumero << QStringLiteral("SELECT NEMPG FROM %1 WHERE NEMPG IS NOT NULL").arg(QLatin1String(t.tabela));
    c.ExecDirect("CREATE TABLE BENCH_NEMPG (ANTIGO INTEGER NOT NULL PRIMARY KEY, POSTO INTEGER NOT NULL)");
    if (!comNumero.isEmpty()) {
        c.ExecDirect(QStringLiteral("INSERT INTO BENCH_NEMPG SELECT NEMPG, DENSE_RANK() OVER (ORDER BY NEMPG) - 1 "
                                    "FROM (%1)")
                         .arg(comNumero.join(QStringLiteral(" UNION "))));
        const qint64 maior = Conta(c, QStringLiteral("SELECT COALESCE(MAX(ANTIGO), 0) FROM BENCH_NEMPG"));
        g_numeroEmpenho.Distintos = Conta(c, QStringLiteral("SELECT COUNT(*) FROM BENCH_NEMPG"));
        g_numeroEmpenho.Base = 1;
        while (g_numeroEmpenho.Base <= maior)
            g_numeroEmpenho.Base *= 10;
        if (g_numeroEmpenho.Base + copiasEmp * g_numeroEmpenho.Distintos - 1 > kMaiorNumeroEmpenho)
            Uso("empenhos demais para os seis dígitos do número do empenho");
    }
    const qint64 copias = std::max(copiasEmp, copiasDiario);
    c.ExecDirect("CREATE TABLE BENCH_N (K INTEGER NOT NULL PRIMARY KEY)");
    c.ExecDirect(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                "INSERT INTO BENCH_N VALUES (:I); I = I + 1; END END")
                     .arg(copias));
    const int desloca = o.Mes - 3;
    for (const auto &t : kTabelasEmpenho) {
        const QString tabela = QLatin1String(t.tabela);
        c.ExecSQL(SqlClone(tabela, Colunas(c, tabela), QLatin1String(t.filtro), {}),
                  {{QStringLiteral("COPIAS"), copiasEmp}});
    }
    // The month's journal: each copy with its own key and court sequence; other references kept.
    c.ExecSQL(SqlClone(QStringLiteral("CONDIA_TCE"), Colunas(c, QStringLiteral("CONDIA_TCE")),
                       QStringLiteral("DATAE BETWEEN ") + marco,
                       [](const TColuna &col) {
                           if (col.Nome == u"SEQ_SAGRES")
                               return QStringLiteral("NEXT VALUE FOR BENCH_SEQ_SAGRES");
                           if (col.Inteiro && kChaves.contains(col.Nome))
                               return QStringLiteral("T.") + col.Nome;
                           return QString();
                       }),
              {{QStringLiteral("COPIAS"), copiasDiario}});
    // Another month: the template month's dates of every cloned table moved to it.
    if (desloca != 0) {
        QStringList tabelas{QStringLiteral("CONDIA_TCE")};
        for (const auto &t : kTabelasEmpenho)
            tabelas << QLatin1String(t.tabela);
        for (const QString &tabela : tabelas)
            for (const TColuna &col : Colunas(c, tabela))
                if (col.Data)
                    c.ExecSQL(QStringLiteral("UPDATE %1 SET %2 = DATEADD(%3 MONTH TO %2) WHERE %2 BETWEEN ")
                                  .arg(tabela, col.Nome, QString::number(desloca)) +
                              marco);
    }
    c.ExecDirect("DROP TABLE BENCH_N");
    c.ExecDirect("DROP TABLE BENCH_NEMPG");
    // The indexes come from db/ and were made on the small city: their statistics are brought up to date
    // for the large one, as a database that lives (or is restored) has them.
    QStringList indices;
    c.ForEachRow(
        QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
        {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { indices << r[0].toString(); });
    for (const QString &indice : indices)
        c.ExecDirect(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(indice));
    TCidade cidade;
    cidade.Empenhos = Conta(c, QStringLiteral("SELECT COUNT(*) FROM DESPES"));
    cidade.Lancamentos = Conta(c, QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE"));
    c.Close();
    TDatabaseBuilder::SetForcedWrites(banco, true);
    return cidade;
}

// ---- the two sides

class TProgressoContador : public IProgressoGeracao {
public:
    qint64 Arquivos = 0, Registros = 0;
    void LimparArquivos() override {}
    void DefinirTotalArquivos(int) override {}
    void IniciarArquivo(const QString &) override { ++Arquivos; }
    void DefinirTotalRegistros(int) override {}
    void AvancarRegistro() override { ++Registros; }
    void ConcluirArquivo(const QString &, const QString &, const QString &, const QString &, int) override {}
    void AtualizarErros(const QString &) override {}
    void MostrarLogErros() override {}
};

struct TConsulta {
    QString Sql;
    QVariantMap Params;
};

QString TextoMes(const TOpcoes &o) {
    if (o.Tipo == TiposGeracao::Balanco || o.Tipo == TiposGeracao::LOA)
        return QString();
    static const char *const nomes[] = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                                        "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                        "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
    return QString::number(o.Mes).rightJustified(2, u'0') + QStringLiteral(" - ") +
           QString::fromUtf8(nomes[o.Mes - 1]);
}

struct TLado {
    double Segundos = 0;
    long PicoKb = 0;
};

TLado Geracao(const QString &banco, const TOpcoes &o, const QString &ug, const QString &saida,
              std::vector<TConsulta> *captura, TProgressoContador &progresso, bool &ok, int &erros,
              bool resumoErros) {
    TFDConnection c;
    c.Params().Database = banco;
    c.Params().Backend = BackendFromName(qEnvironmentVariable("ZUVGO_DB_BACKEND"));
    c.Open();
    if (captura)
        c.SetQueryObserver([captura](const QString &sql, const QVariantMap &p) {
            captura->push_back({sql, p});
        });
    TRecordingDialogService::TScope caixas;
    TContextoGeracao ctx;
    ctx.Conexao = &c;
    ctx.Progresso = &progresso;
    ZeraPico();
    QElapsedTimer t;
    t.start();
    TLado lado;
    {
        auto g = TDmGeracaoFactory::GetInstanciaDmGeracao(o.Ano, nullptr, ctx);
        ok = g->Gera_arquivos(o.Tipo, ug, saida, TextoMes(o), true, o.IgnorarMovContabil, std::nullopt);
        erros = g->GetQuantidadeErros();
        if (resumoErros) {
            // the log's rows by code, so a synthetic city that trips a check says which
            QMap<QString, int> porCodigo;
            QMap<QString, QString> exemplo; // the first row of each code, to tell which value trips it
            TClientDataSet *log = g->GetDataSourceLog();
            for (log->First(); !log->Eof(); log->Next()) {
                const QString codigo = log->FieldByName(QStringLiteral("erro")).AsString();
                if (!porCodigo.contains(codigo))
                    exemplo.insert(codigo, log->FieldByName(QStringLiteral("problema")).AsString());
                ++porCodigo[codigo];
            }
            QStringList itens;
            for (auto it = porCodigo.begin(); it != porCodigo.end(); ++it)
                itens << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
            if (!itens.isEmpty())
                std::printf("  linhas do log por código: %s\n", qPrintable(itens.join(QStringLiteral(", "))));
            for (auto it = exemplo.begin(); it != exemplo.end(); ++it)
                std::printf("    %s, a primeira: %s\n", qPrintable(it.key()), qPrintable(it.value().simplified()));
        }
    }
    lado.Segundos = Segundos(t);
    lado.PicoKb = PicoKb();
    c.SetQueryObserver({});
    if (!ok)
        for (const auto &r : caixas->Registros())
            std::printf("  mensagem: %s\n", qPrintable(r.Text.simplified()));
    return lado;
}

// The run's statements through the project's query layer: each value read as the layer gives it.
// `tempos` gets each statement's time and `linhas` its rows, in the run's order.
TLado BuscaSimples(const QString &banco, const std::vector<TConsulta> &consultas, qint64 &linhas,
                   std::vector<double> *tempos = nullptr, std::vector<qint64> *linhasPor = nullptr) {
    TFDConnection c;
    c.Params().Database = banco;
    c.Params().Backend = BackendFromName(qEnvironmentVariable("ZUVGO_DB_BACKEND"));
    c.Open();
    ZeraPico();
    QElapsedTimer t;
    t.start();
    qint64 soma = 0;
    linhas = 0;
    for (const TConsulta &q : consultas) {
        QElapsedTimer tq;
        tq.start();
        const qint64 n = c.ForEachRow(
            q.Sql, q.Params, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                for (const QVariant &v : r)
                    soma += v.isNull() ? 0 : int(v.typeId());
            });
        linhas += n;
        if (tempos)
            tempos->push_back(Segundos(tq));
        if (linhasPor)
            linhasPor->push_back(n);
    }
    TLado lado;
    lado.Segundos = Segundos(t);
    lado.PicoKb = PicoKb();
    if (soma == 42)
        std::puts("");
    return lado;
}

// The same statements through the client library directly.
TLado BuscaDireta(const QString &banco, const std::vector<TConsulta> &consultas, qint64 &linhas,
                  std::vector<double> *tempos = nullptr) {
    ZeraPico();
    QElapsedTimer t;
    t.start();
    bench::TClienteFb c(banco);
    linhas = 0;
    for (const TConsulta &q : consultas) {
        QElapsedTimer tq;
        tq.start();
        linhas += std::max<qint64>(0, c.Busca(q.Sql, q.Params));
        if (tempos)
            tempos->push_back(Segundos(tq));
    }
    TLado lado;
    lado.Segundos = Segundos(t);
    lado.PicoKb = PicoKb();
    return lado;
}

// The tables whose rows the run reads in bulk: the journal, the commitments and their details.
QStringList TabelasDaEntrada() {
    QStringList t{QStringLiteral("CONDIA_TCE")};
    for (const auto &e : kTabelasEmpenho)
        t << QLatin1String(e.tabela);
    return t;
}

// The engine's limit: every row of those tables read once through the client library, no joins.
TLado LeituraTabelas(const QString &banco, qint64 &linhas) {
    ZeraPico();
    QElapsedTimer t;
    t.start();
    bench::TClienteFb c(banco);
    linhas = 0;
    for (const QString &tabela : TabelasDaEntrada())
        linhas += std::max<qint64>(0, c.Busca(QStringLiteral("SELECT * FROM ") + tabela, {}));
    TLado lado;
    lado.Segundos = Segundos(t);
    lado.PicoKb = PicoKb();
    return lado;
}

// The tables of a statement by the names it gives them (FROM/JOIN table alias), for reading its plan.
QHash<QString, QString> TabelasPorNome(const QString &sql) {
    static const QRegularExpression re(
        QStringLiteral("\\b(?:FROM|JOIN)\\s+([A-Z_][A-Z0-9_$]*)(?:\\s+(?:AS\\s+)?([A-Z_][A-Z0-9_$]*))?"),
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList palavras{"ON", "WHERE", "JOIN", "LEFT", "RIGHT", "INNER", "FULL", "CROSS",
                                      "GROUP", "ORDER", "UNION", "HAVING", "PLAN", "ROWS", "AS"};
    QHash<QString, QString> nomes;
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        const QString tabela = m.captured(1).toUpper();
        QString nome = m.captured(2).toUpper();
        if (nome.isEmpty() || palavras.contains(nome))
            nome = tabela;
        nomes.insert(nome, tabela);
    }
    return nomes;
}

// The tables a plan reads NATURAL (whole, in storage order), by the statement's names for them.
QStringList LeiturasNaturais(const QString &plano, const QString &sql) {
    static const QRegularExpression re(QStringLiteral("([A-Z_][A-Z0-9_$]*) NATURAL"));
    const QHash<QString, QString> nomes = TabelasPorNome(sql);
    QStringList tabelas;
    for (auto it = re.globalMatch(plano.toUpper()); it.hasNext();) {
        const QString nome = it.next().captured(1);
        tabelas << nomes.value(nome, nome);
    }
    return tabelas;
}

// Each statement of the run with its time and rows (query layer and client library), slowest first,
// and the engine's plan; on stdout the slowest, every NATURAL read of a table of more than 10,000 rows,
// and with --planos every plan. The whole list goes to `relatorio` when given.
void RelatorioConsultas(const QString &banco, const std::vector<TConsulta> &consultas,
                        const std::vector<double> &tempos, const std::vector<qint64> &linhas,
                        const std::vector<double> &temposDiretos, bool planos, const QString &relatorio) {
    std::vector<size_t> ordem(consultas.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) { return tempos[a] > tempos[b]; });
    bench::TClienteFb cliente(banco);
    TFDConnection c;
    c.Params().Database = banco;
    c.Open();
    QHash<QString, qint64> tamanhos;
    auto tamanho = [&](const QString &tabela) {
        auto it = tamanhos.find(tabela);
        if (it == tamanhos.end()) {
            qint64 n = -1;
            try {
                n = c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toLongLong();
            } catch (const std::exception &) {
            }
            it = tamanhos.insert(tabela, n);
        }
        return *it;
    };
    QFile f(relatorio);
    const bool arquivo = !relatorio.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    int naturaisGrandes = 0;
    QHash<QString, QString> planoPorTexto;
    for (size_t k = 0; k < ordem.size(); ++k) {
        const size_t i = ordem[k];
        const TConsulta &q = consultas[i];
        auto p = planoPorTexto.find(q.Sql);
        if (p == planoPorTexto.end())
            p = planoPorTexto.insert(q.Sql, cliente.Plano(q.Sql));
        QStringList grandes;
        for (const QString &t : LeiturasNaturais(*p, q.Sql))
            if (tamanho(t) > 10000)
                grandes << QStringLiteral("%1 (%2 linhas)").arg(t).arg(tamanho(t));
        naturaisGrandes += int(grandes.size());
        QStringList ps;
        for (auto it = q.Params.begin(); it != q.Params.end(); ++it)
            ps << it.key() + u'=' + it.value().toString();
        const QString cabeca = QStringLiteral("%1 s (direta %2 s), %3 linhas  [%4]")
                                   .arg(tempos[i], 0, 'f', 3)
                                   .arg(i < temposDiretos.size() ? temposDiretos[i] : 0.0, 0, 'f', 3)
                                   .arg(linhas[i])
                                   .arg(ps.join(QStringLiteral(", ")));
        if (arquivo)
            f.write((cabeca + u'\n' + q.Sql + u'\n' + *p + u'\n' +
                     (grandes.isEmpty() ? QString() : QStringLiteral("NATURAL: ") + grandes.join(u", ") + u'\n') +
                     u'\n')
                        .toUtf8());
        if (k < 5)
            std::printf("  consulta lenta %s: %s\n", qPrintable(cabeca),
                        qPrintable(q.Sql.simplified().left(160)));
        if (planos || !grandes.isEmpty())
            std::printf("  plano de %s%s: %s\n", qPrintable(cabeca),
                        grandes.isEmpty() ? "" : qPrintable(QStringLiteral(" [NATURAL: ") + grandes.join(u", ") + u']'),
                        qPrintable(p->simplified()));
    }
    std::printf("leituras NATURAL de tabelas com mais de 10.000 linhas: %d (em %zu consultas)\n", naturaisGrandes,
                consultas.size());
}

// The run's last step packs its files at deflate level 9, which the fetch has no share of: the same files
// packed again the same way tell how much of the generation that step is.
double TempoCompactacao(const QString &saida) {
    QStringList arquivos;
    for (const QFileInfo &f : QDir(saida).entryInfoList(QDir::Files))
        if (f.suffix().compare(u"zip", Qt::CaseInsensitive) != 0 && f.fileName() != u"consultas.txt")
            arquivos << f.absoluteFilePath();
    QTemporaryDir pasta;
    QElapsedTimer t;
    t.start();
    QString erro;
    if (!CompactaArquivos(arquivos, pasta.filePath(QStringLiteral("medida.zip")), false, &erro))
        std::printf("  compactação: %s\n", qPrintable(erro));
    return Segundos(t);
}

struct TMedida {
    double Geracao = 0, Camada = 0, Direta = 0, Tabelas = 0;
    double GeracaoPorTabelas = 0; // the median of each round's generation over its read of the input tables
};

void Faixa(const char *nome, const std::vector<double> &v, const char *meta) {
    std::printf("  %s: mediana %.2fx (faixa %.2fx-%.2fx)%s\n", nome, Mediana(v), *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()), meta);
}

// Where resident memory is, in MiB.
QString Partes(const bench::TResidente &r) {
    return QStringLiteral("heap principal %1, arenas %2, outros mapas anônimos %3, arquivos %4 MiB")
        .arg(r.HeapKb / 1024)
        .arg(r.ArenasKb / 1024)
        .arg(r.AnonimoKb / 1024)
        .arg(r.ArquivosKb / 1024);
}

// The rounds on one city: generation, the run's statements through the query layer and through the client
// library, and the rows of the input tables, in an order that turns every round. With several cities the
// rounds of each size take turns, so a machine that speeds up or slows down meanwhile weighs on every
// size alike.
class TMedicao {
public:
    TMedicao(const QString &banco, const TOpcoes &o, const QString &ug, const QString &saida, QString rotulo)
        : m_banco(banco), m_o(o), m_ug(ug), m_saida(saida), m_rotulo(std::move(rotulo)) {}

    void Cabecalho() const {
        if (m_o.SoGeracao) {
            std::printf("%stipo %s, exercício %d, entidade %s, %d rodadas só da geração, no mesmo processo\n",
                        qPrintable(m_rotulo), qPrintable(m_o.Tipo), m_o.Ano, qPrintable(m_ug), m_o.Rodadas);
            return;
        }
        std::printf("%stipo %s, exercício %d, entidade %s, %d rodadas (geração, busca pela camada de consultas, "
                    "busca direta pelo cliente e leitura das tabelas, em ordem alternada)\n",
                    qPrintable(m_rotulo), qPrintable(m_o.Tipo), m_o.Ano, qPrintable(m_ug), m_o.Rodadas);
    }

    void Rodada(int r) {
        TProgressoContador progresso;
        bool ok = false;
        int erros = 0;
        TLado g, b, d, t;
        qint64 linhas = 0, linhasDiretas = 0, linhasTabelas = 0;
        auto geracao = [&] {
            g = Geracao(m_banco, m_o, m_ug, m_saida, r == 1 ? &m_consultas : nullptr, progresso, ok, erros, r == 1);
        };
        auto camada = [&] {
            b = BuscaSimples(m_banco, m_consultas, linhas, r == 1 ? &m_temposConsulta : nullptr,
                             r == 1 ? &m_linhasConsulta : nullptr);
        };
        auto direta = [&] {
            d = BuscaDireta(m_banco, m_consultas, linhasDiretas, r == 1 ? &m_temposDiretos : nullptr);
        };
        auto tabelas = [&] { t = LeituraTabelas(m_banco, linhasTabelas); };
        // the first round generates first (it captures the statements); later ones turn the order
        if (r == 1 || r % 3 == 1) {
            geracao(), camada(), direta(), tabelas();
        } else if (r % 3 == 2) {
            tabelas(), direta(), camada(), geracao();
        } else {
            camada(), geracao(), tabelas(), direta();
        }
        m_tg.push_back(g.Segundos);
        m_tc.push_back(b.Segundos);
        m_td.push_back(d.Segundos);
        m_tt.push_back(t.Segundos);
        m_rCamada.push_back(g.Segundos / b.Segundos);
        m_rDireta.push_back(g.Segundos / d.Segundos);
        m_rTabelas.push_back(g.Segundos / t.Segundos);
        m_rCamadaDireta.push_back(b.Segundos / d.Segundos);
        m_picoG = std::max(m_picoG, g.PicoKb);
        m_picoC = std::max(m_picoC, b.PicoKb);
        m_picoD = std::max(m_picoD, d.PicoKb);
        m_picoT = std::max(m_picoT, t.PicoKb);
        std::printf("%srodada %d: geração %8.2f s (pico %5ld MiB, %lld arquivos, %lld registros, %d erros%s) | "
                    "camada de consultas %8.2f s (pico %5ld MiB, %zu consultas, %lld linhas) | direta %8.2f s "
                    "(%lld linhas) | tabelas %8.2f s (%lld linhas) | razões %.2fx / %.2fx / %.2fx\n",
                    qPrintable(m_rotulo), r, g.Segundos, g.PicoKb / 1024, progresso.Arquivos, progresso.Registros,
                    erros, ok ? "" : ", interrompida", b.Segundos, b.PicoKb / 1024, m_consultas.size(), linhas,
                    d.Segundos, linhasDiretas, t.Segundos, linhasTabelas, m_rCamada.back(), m_rDireta.back(),
                    m_rTabelas.back());
        std::fflush(stdout);
        if (r == 1)
            RelatorioConsultas(m_banco, m_consultas, m_temposConsulta, m_linhasConsulta, m_temposDiretos,
                               m_o.Planos, m_o.Saida.isEmpty() ? QString() : m_saida + QStringLiteral("consultas.txt"));
    }

    // The generation alone, round after round in this process: each round's peak counts what the earlier
    // ones left resident, so memory carried over shows as a peak that grows.
    void SoGeracao() const {
        std::vector<long> picos;
        const bench::TResidente antes = bench::Residente();
        std::printf("%santes da primeira rodada: residente %5ld MiB (%s)\n", qPrintable(m_rotulo),
                    bench::StatusKb("VmRSS:") / 1024, qPrintable(Partes(antes)));
        for (int r = 1; r <= m_o.Rodadas; ++r) {
            TProgressoContador progresso;
            bool ok = false;
            int erros = 0;
            bench::TResidenteNoPico amostra;
            const TLado g = Geracao(m_banco, m_o, m_ug, m_saida, nullptr, progresso, ok, erros, r == 1);
            const bench::TResidente noPico = amostra.Para();
            picos.push_back(g.PicoKb);
            const bench::TResidente res = bench::Residente();
            std::printf("%srodada %d: geração %8.2f s, pico do processo %5ld MiB (%s), residente depois %5ld MiB "
                        "(%s; %lld arquivos, %lld registros, %d erros%s)\n",
                        qPrintable(m_rotulo), r, g.Segundos, g.PicoKb / 1024, qPrintable(Partes(noPico)),
                        bench::StatusKb("VmRSS:") / 1024, qPrintable(Partes(res)), progresso.Arquivos,
                        progresso.Registros, erros, ok ? "" : ", interrompida");
            std::fflush(stdout);
        }
        std::printf("%spico da última rodada / da primeira: %.2fx (meta: até 1,10x)\n", qPrintable(m_rotulo),
                    picos.front() ? double(picos.back()) / double(picos.front()) : 0.0);
    }

    TMedida Resumo() const {
        std::printf("%s", qPrintable(m_rotulo.isEmpty() ? QString() : QStringLiteral("\n== %1\n").arg(m_rotulo.trimmed())));
        // measured once, after the rounds, on the files of the last one
        const double compacta = TempoCompactacao(m_saida);
        std::vector<double> razoesSem;
        for (size_t i = 0; i < m_tg.size(); ++i)
            razoesSem.push_back((m_tg[i] - compacta) / m_tc[i]);
        TMedida m{Mediana(m_tg), Mediana(m_tc), Mediana(m_td), Mediana(m_tt), Mediana(m_rTabelas)};
        std::printf("mediana: geração %.2f s, camada de consultas %.2f s, direta %.2f s, tabelas da entrada %.2f s\n",
                    m.Geracao, m.Camada, m.Direta, m.Tabelas);
        Faixa("geração / busca pela camada de consultas", m_rCamada, " (meta: até 1,1x)");
        Faixa("geração / busca direta", m_rDireta, "");
        Faixa("geração / leitura das tabelas da entrada", m_rTabelas, " (meta: até 1,3x)");
        Faixa("camada de consultas / busca direta", m_rCamadaDireta, " (meta: até 1,1x)");
        std::printf("compactação dos arquivos (nível 9, medida à parte): %.2f s; geração sem ela / camada: mediana "
                    "%.2fx (faixa %.2fx-%.2fx)\n",
                    compacta, Mediana(razoesSem), *std::min_element(razoesSem.begin(), razoesSem.end()),
                    *std::max_element(razoesSem.begin(), razoesSem.end()));
        std::printf("pico de memória: geração %ld MiB, camada %ld MiB, direta %ld MiB, tabelas %ld MiB (meta: "
                    "geração abaixo de 1 GiB)\n",
                    m_picoG / 1024, m_picoC / 1024, m_picoD / 1024, m_picoT / 1024);
        if (!m_o.Saida.isEmpty())
            std::printf("arquivos, pacote e tempos de cada consulta (consultas.txt) em %s\n", qPrintable(m_saida));
        return m;
    }

private:
    QString m_banco;
    TOpcoes m_o;
    QString m_ug, m_saida, m_rotulo;
    std::vector<TConsulta> m_consultas;
    std::vector<double> m_tg, m_tc, m_td, m_tt, m_rCamada, m_rDireta, m_rTabelas, m_rCamadaDireta;
    long m_picoG = 0, m_picoC = 0, m_picoD = 0, m_picoT = 0;
    std::vector<double> m_temposConsulta, m_temposDiretos;
    std::vector<qint64> m_linhasConsulta;
};

// The city of the options in `pastaDados` (made there when it has none yet); returns its database.
QString Cidade(const QString &pastaDados, const TOpcoes &o) {
    const QString banco = QDir(pastaDados).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, o.Ano));
    if (!QFile::exists(banco)) {
        QElapsedTimer t;
        t.start();
        QDir().mkpath(pastaDados);
        const TCidade cidade = CriaCidade(pastaDados, o);
        std::printf("cidade sintética: %lld linhas do Diário (CONDIA_TCE), %lld empenhos, com liquidações e "
                    "pagamentos; criada em %.1f s\n",
                    cidade.Lancamentos, cidade.Empenhos, Segundos(t));
    }
    if (!QFile::exists(banco))
        Uso("a pasta de dados não tem o banco contábil do exercício");
    return banco;
}

} // namespace

int main(int argc, char **argv) {
    // the run's wait window and message boxes need a window system: an invisible one unless told
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const TOpcoes o = LeOpcoes(app.arguments());

    QTemporaryDir temp;
    const QString pastaBase = o.Dados.isEmpty() ? temp.filePath(QStringLiteral("cidade")) : o.Dados;
    QList<qint64> tamanhos = o.Escalas;
    if (tamanhos.isEmpty())
        tamanhos << o.Lancamentos;
    // each size's city, made first; then the rounds, the sizes taking turns in each
    std::vector<std::pair<qint64, std::unique_ptr<TMedicao>>> cidades;
    for (const qint64 tamanho : tamanhos) {
        TOpcoes oc = o;
        QString pasta = pastaBase;
        QString rotulo;
        if (!o.Escalas.isEmpty()) {
            // commitments in the same proportion to the journal as asked (or by default)
            oc.Lancamentos = tamanho;
            oc.Empenhos = o.Lancamentos ? qint64(double(o.Empenhos) * double(tamanho) / double(o.Lancamentos)) : 0;
            pasta = QDir(pastaBase).filePath(QString::number(tamanho));
            rotulo = QStringLiteral("[%1] ").arg(tamanho);
            std::printf("\n== escala: %lld linhas do Diário, %lld empenhos\n", oc.Lancamentos, oc.Empenhos);
        }
        const QString banco = Cidade(pasta, oc);
        QString ug;
        qint64 noMes = 0;
        {
            TFDConnection c;
            c.Params().Database = banco;
            c.Open();
            ug = c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB")).toString();
            noMes = c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE EXTRACT(MONTH FROM "
                                                   "DATAE) = :M"),
                                    {{QStringLiteral("M"), o.Mes}})
                        .toLongLong();
            std::printf("banco: %s, %lld linhas do Diário no mês %02d\n", qPrintable(banco), noMes, o.Mes);
        }
        QString saida = o.Saida.isEmpty() ? temp.filePath(QStringLiteral("saida")) : o.Saida;
        if (!o.Escalas.isEmpty())
            saida = QDir(saida).filePath(QString::number(tamanho));
        QDir().mkpath(saida);
        saida = QDir(saida).absolutePath() + u'/';
        cidades.emplace_back(noMes, std::make_unique<TMedicao>(banco, oc, ug, saida, rotulo));
        cidades.back().second->Cabecalho();
    }
    if (o.SoGeracao) {
        for (const auto &[linhas, m] : cidades)
            m->SoGeracao();
        return 0;
    }
    for (int r = 1; r <= o.Rodadas; ++r)
        for (size_t i = 0; i < cidades.size(); ++i)
            cidades[r % 2 ? i : cidades.size() - 1 - i].second->Rodada(r);
    QList<std::pair<qint64, TMedida>> medidas;
    for (const auto &[linhas, m] : cidades)
        medidas.append({linhas, m->Resumo()});
    if (medidas.size() > 1) {
        // linear growth: each size's cost per line of the month's journal against the largest size's, beside
        // the same figure of the engine's own read of the input tables, and the generation over that read
        const auto &[maior, mm] = medidas.back();
        std::printf("\nescalas (linhas do Diário no mês: geração, camada, direta, tabelas; custo por linha da "
                    "geração contra o do maior tamanho, meta: dentro de 10%%; o mesmo da leitura das tabelas da "
                    "entrada; geração / leitura das tabelas)\n");
        for (const auto &[linhas, m] : medidas)
            std::printf("  %9lld linhas: geração %8.2f s, camada %8.2f s, direta %8.2f s, tabelas %7.2f s | "
                        "%.2f s por 100.000 linhas, %+.1f%% | tabelas %+.1f%% | geração / tabelas %.2fx\n",
                        linhas, m.Geracao, m.Camada, m.Direta, m.Tabelas, m.Geracao / double(linhas) * 1e5,
                        (m.Geracao / double(linhas)) / (mm.Geracao / double(maior)) * 100 - 100,
                        (m.Tabelas / double(linhas)) / (mm.Tabelas / double(maior)) * 100 - 100,
                        m.GeracaoPorTabelas);
    }
    return 0;
}
