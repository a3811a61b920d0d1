// A clerk's runs of one sitting: month after month, one entity then the consolidated run then another,
// the monthly files then the balance, the plan and the payroll, all by one generator. Each run gives what
// it gives as the first run of a new generator over the same database: nothing of an earlier run (a list,
// a counter, a source, a log row, a file of the archive) reaches a later one. And what a run writes back
// into the database leaves a later run of the same choice as it was.
#include "generation/support/ComparacaoExecucoes.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2021/DmArqs_2021.h"
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2023/DmArqs_2023.h"
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2025/DmArqs_2025.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using TNovo = std::function<std::unique_ptr<TDmArqsBase>(const TContextoGeracao &)>;

struct TRodada {
    const char *tipo, *entidades, *mes;
    int canceladaNoRegistro = 0; // the clerk cancels the run as it reaches that record of the run
};

// The sitting: a month cancelled half way and run again, the first month again after everything else.
const TRodada kSessao[] = {{"MENSAL", "1", "03 - MARÇO"},
                           {"MENSAL", "1", "04 - ABRIL", 40},
                           {"MENSAL", "1", "04 - ABRIL"},
                           {"MENSAL", "1,2", "03 - MARÇO"},
                           {"MENSAL", "2", "03 - MARÇO"},
                           {"BALANÇO", "1", ""},
                           {"LOA", "1", ""},
                           {"FOLHA", "1", "03 - MARÇO"},
                           {"MENSAL", "1", "03 - MARÇO"}};

// What a run left: its files (the archive's entries among them), log rows, boxes and file rows.
struct TSaida {
    bool concluiu = false;
    QMap<QString, QByteArray> arquivos;
    QMap<QString, qint64> zip;
    QStringList log, caixas, linhasDaTela;
};

// The demo's databases of one exercise in a folder of their own, open.
class TBases {
public:
    explicit TBases(int ano) {
        for (TSuiteDatabase db : {TSuiteDatabase::Contabil, TSuiteDatabase::Tasmor}) {
            const QString nome = TDatabaseBuilder::FileName(db, ano);
            if (!CopiaArquivo(QDir(demo_testes::PastaModelo()).filePath(nome),
                              QDir(m_pasta.path()).filePath(nome)))
                throw std::runtime_error(("cannot copy the demo's " + nome).toStdString());
            auto c = std::make_unique<TFDConnection>();
            c->Params().Database = QDir(m_pasta.path()).filePath(nome);
            c->Open();
            (db == TSuiteDatabase::Contabil ? contabil : tasmor) = std::move(c);
        }
    }
    TContextoGeracao Contexto(int ano, IProgressoGeracao *progresso) {
        TContextoGeracao ctx;
        ctx.Conexao = contabil.get();
        ctx.ConexaoTasmor = [this] { return tasmor.get(); };
        ctx.Progresso = progresso;
        ctx.Hoje = [ano] { return QDate(ano, 3, 15); };
        return ctx;
    }
    std::unique_ptr<TFDConnection> contabil, tasmor;

private:
    QTemporaryDir m_pasta;
};

TSaida Roda(TDmArqsBase &g, const TRodada &r, const QString &pasta, TProgressoGravado &progresso,
            TRecordingDialogService &dialogos) {
    TSaida s;
    QDir().mkpath(pasta);
    progresso.Chamadas.clear();
    int avancos = 0;
    progresso.AoChamar = [&](const QString &c) {
        if (r.canceladaNoRegistro > 0 && c == QLatin1String("AvancarRegistro") &&
            ++avancos == r.canceladaNoRegistro)
            g.Cancelar();
    };
    const qsizetype caixasAntes = dialogos.Registros().size();
    s.concluiu = g.Gera_arquivos(QString::fromUtf8(r.tipo), QString::fromUtf8(r.entidades), pasta + u'/',
                                 QString::fromUtf8(r.mes), true, false, std::nullopt);
    progresso.AoChamar = nullptr;
    for (g.CdsLog->First(); !g.CdsLog->Eof(); g.CdsLog->Next())
        s.log << QStringLiteral("%1: %2 - %3 (%4)")
                     .arg(g.CdsLog->FieldByName("Arquivo").AsString(),
                          g.CdsLog->FieldByName("erro").AsString(),
                          g.CdsLog->FieldByName("problema").AsString(),
                          g.CdsLog->FieldByName("linha").AsString());
    const auto registros = dialogos.Registros();
    for (qsizetype k = caixasAntes; k < registros.size(); ++k)
        s.caixas << registros[k].Text;
    for (const QString &c : progresso.Chamadas)
        if (c.startsWith(QLatin1String("IniciarArquivo")) || c.startsWith(QLatin1String("ConcluirArquivo")))
            s.linhasDaTela << c;
    s.arquivos = ArquivosGerados(pasta);
    for (const QString &n : QDir(pasta).entryList({QStringLiteral("*.zip")}, QDir::Files))
        for (auto [entrada, tamanho] : EntradasZip(QDir(pasta).filePath(n)).asKeyValueRange())
            s.zip.insert(n + u'/' + entrada, tamanho);
    return s;
}

// The sitting run by one generator on a copy of the demo, and each of its runs by a new generator on
// another copy that went through the same runs before (the runs number and repair rows of the database,
// so both copies are at the same point when a run starts): every run the same.
void ConfereSessao(int ano, const TNovo &novo) {
    TRecordingDialogService::TScope dialogos;
    TProgressoGravado progresso;
    QTemporaryDir saida;
    TBases daSessao(ano), avulsas(ano);
    // every entry of the demo's journal numbered (the monthly runs refuse an unnumbered one), the same
    // numbers in both copies
    for (TBases *b : {&daSessao, &avulsas})
        b->contabil->ExecSQL(
            QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = PK_CONDIA_TCE WHERE SEQ_SAGRES IS NULL"));
    auto g = novo(daSessao.Contexto(ano, &progresso));
    int k = 0;
    for (const TRodada &r : kSessao) {
        ++k;
        SCOPED_TRACE(
            QStringLiteral("%1: run %2, %3 of %4 %5")
                .arg(ano)
                .arg(k)
                .arg(QString::fromUtf8(r.tipo), QString::fromUtf8(r.entidades), QString::fromUtf8(r.mes))
                .toStdString());
        const TSaida seguida =
            Roda(*g, r, saida.filePath(QStringLiteral("sessao%1").arg(k)), progresso, *dialogos);
        auto primeiro = novo(avulsas.Contexto(ano, &progresso));
        const TSaida sozinha =
            Roda(*primeiro, r, saida.filePath(QStringLiteral("avulsa%1").arg(k)), progresso, *dialogos);
        EXPECT_FALSE(sozinha.arquivos.isEmpty()) << sozinha.caixas.join(u'\n').toStdString();
        EXPECT_EQ(seguida.concluiu, sozinha.concluiu);
        if (r.canceladaNoRegistro > 0) {
            EXPECT_FALSE(sozinha.concluiu) << "the run was to be cancelled half way";
        }
        QSet<int> vistas;
        const QStringList diferencas = DiferencasNaoPrevistas(sozinha.arquivos, seguida.arquivos, {}, vistas);
        EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(u'\n').toStdString();
        EXPECT_EQ(seguida.zip, sozinha.zip);
        EXPECT_EQ(seguida.log, sozinha.log);
        EXPECT_EQ(seguida.caixas, sozinha.caixas);
        EXPECT_EQ(seguida.linhasDaTela, sozinha.linhasDaTela);
    }
}

template <class T> TNovo Gerador() {
    return
        [](const TContextoGeracao &ctx) -> std::unique_ptr<TDmArqsBase> { return std::make_unique<T>(ctx); };
}

} // namespace

// The shared writers (2026) and the years that replace the most of them.
TEST(ExecucoesSeguidasRecentes, EveryRunOfASittingIsTheFirstRunOfANewGenerator) {
    ConfereSessao(2026, Gerador<TDmArqs_2026>());
    ConfereSessao(2023, Gerador<TDmArqs_2023>());
    ConfereSessao(2022, Gerador<TDmArqs_2022>());
}

// The payroll ids from 2021, the older generators' own writers down to 2018.
TEST(ExecucoesSeguidasAntigas, EveryRunOfASittingIsTheFirstRunOfANewGenerator) {
    ConfereSessao(2021, Gerador<TDmArqs_2021>());
    ConfereSessao(2019, Gerador<TDmArqs_2019>());
    ConfereSessao(2018, Gerador<TDMArqs_2018>());
}

namespace {

// What the database keeps between runs (the numbers and repairs a run writes back, the copied documents,
// the carried register rows) never changes a later run: the same files written again, in another order,
// after another entity or after the balance, are the files their first run wrote. Each run by a new
// generator on one copy of the demo, so nothing but the database carries over.
struct TRepeticao {
    TRodada rodada;
    int igualA; // the earlier run (1-based) whose output this one must give again; 0: none
};

const TRepeticao kRepeticoes[] = {{{"MENSAL", "1", "03 - MARÇO"}, 0},
                                  {{"MENSAL", "1", "03 - MARÇO"}, 1},
                                  {{"BALANÇO", "1", ""}, 0},
                                  {{"MENSAL", "1", "12 - DEZEMBRO"}, 0},
                                  {{"MENSAL", "1", "04 - ABRIL"}, 0},
                                  {{"MENSAL", "2", "03 - MARÇO"}, 0},
                                  {{"MENSAL", "1,2", "03 - MARÇO"}, 0},
                                  {{"BALANÇO", "1", ""}, 3},
                                  {{"MENSAL", "1", "12 - DEZEMBRO"}, 4},
                                  {{"MENSAL", "2", "03 - MARÇO"}, 6},
                                  {{"MENSAL", "1,2", "03 - MARÇO"}, 7},
                                  {{"MENSAL", "1", "03 - MARÇO"}, 1}};

void ConfereRepeticoes(int ano, const TNovo &novo) {
    TRecordingDialogService::TScope dialogos;
    TProgressoGravado progresso;
    QTemporaryDir saida;
    TBases bases(ano);
    bases.contabil->ExecSQL(
        QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = PK_CONDIA_TCE WHERE SEQ_SAGRES IS NULL"));
    QList<TSaida> saidas;
    int k = 0;
    for (const TRepeticao &r : kRepeticoes) {
        ++k;
        SCOPED_TRACE(QStringLiteral("%1: run %2, %3 of %4 %5")
                         .arg(ano)
                         .arg(k)
                         .arg(QString::fromUtf8(r.rodada.tipo), QString::fromUtf8(r.rodada.entidades),
                              QString::fromUtf8(r.rodada.mes))
                         .toStdString());
        auto g = novo(bases.Contexto(ano, &progresso));
        saidas << Roda(*g, r.rodada, saida.filePath(QStringLiteral("r%1").arg(k)), progresso, *dialogos);
        const TSaida &agora = saidas.last();
        EXPECT_FALSE(agora.arquivos.isEmpty()) << agora.caixas.join(u'\n').toStdString();
        if (r.igualA == 0)
            continue;
        const TSaida &antes = saidas[r.igualA - 1];
        QSet<int> vistas;
        const QStringList diferencas = DiferencasNaoPrevistas(antes.arquivos, agora.arquivos, {}, vistas);
        EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(u'\n').toStdString();
        EXPECT_EQ(agora.concluiu, antes.concluiu);
        EXPECT_EQ(agora.zip, antes.zip);
        EXPECT_EQ(agora.log, antes.log);
        EXPECT_EQ(agora.caixas, antes.caixas);
    }
}

} // namespace

TEST(ExecucoesRepetidasRecentes, AMonthOrBalanceGeneratedAgainAfterOtherRunsGivesItsFirstFiles) {
    ConfereRepeticoes(2026, Gerador<TDmArqs_2026>());
    ConfereRepeticoes(2025, Gerador<TDmArqs_2025>());
    ConfereRepeticoes(2024, Gerador<TDmArqs_2024>());
    ConfereRepeticoes(2023, Gerador<TDmArqs_2023>());
    ConfereRepeticoes(2022, Gerador<TDmArqs_2022>());
}

TEST(ExecucoesRepetidasAntigas, AMonthOrBalanceGeneratedAgainAfterOtherRunsGivesItsFirstFiles) {
    ConfereRepeticoes(2021, Gerador<TDmArqs_2021>());
    ConfereRepeticoes(2020, Gerador<TDmArqs_2020>());
    ConfereRepeticoes(2019, Gerador<TDmArqs_2019>());
    ConfereRepeticoes(2018, Gerador<TDMArqs_2018>());
}
