/*
 * Runs the seeding of the source catalogues on one connection and gathers what fails.
 * AtualizaFontes and AtualizaFonteStn hand their work to Executar, which clears the earlier
 * failures, switches the log on, runs the work and then calls the closing function. For a state
 * present in kBlocos, the treasury codes are followed by the block that fits the exercise, whose
 * list is loaded and run in a transaction. Row failures enter through RegistrarFalha and block
 * failures through FalhaDeBloco; both end in Anotar, so the count returned covers the two kinds.
 */
#include "catalogues/SemeaduraCatalogos.h"

#include "catalogues/GravadoresCatalogo.h"
#include "catalogues/RamosCatalogo.h"
#include "catalogues/RoteiroCatalogo.h"
#include "foundation/core/Dialogs.h"
#include "foundation/core/LogDB.h"
#include "foundation/db/FDConnection.h"
#include "foundation/db/TransacaoEscopo.h"
#include "platform/Errors.h"
#include "platform/ValueText.h"

#include <exception>

namespace {
// The state blocks in the order they are tested. A block with a message has a handler of its own:
// its failure is reported with that message ("%1" the exercise) and the run goes on with the next
// test; a block without one ends the run with the general message.
struct TBlocoEstado {
    const char *UF;
    int Desde; // 0: no lower limit
    int Ate;   // 0: no upper limit
    const char *Mensagem;
};

const char *const kSagres =
    "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES "
    "%1! \r\rERRO:";
const char *const kSicap =
    "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SICAP "
    "%1! \r\rERRO:";
const char *const kAudesp =
    "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO "
    "de acordo com o AUDESP %1! \r\rERRO:";
// This text has no "%1", so the replacement in ExecutarEstado leaves it as it stands.
const char *const kEcontas =
    "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o ECONTAS ! \r\rERRO:";
const char *const kSagresPE =
    "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES ! \r\rERRO:";
const char *const kTorvimMG = "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE "
                              "APLICAÇÃO de acordo com o TORVIM! \r\rERRO:";
const char *const kSigap =
    "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO "
    "de acordo com o SIGAP! \r\rERRO:";
const char *const kTceMA =
    "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com a tabela "
    "do TCE-MA em conformidade com PORTARIA Nº 1107, DE 05 DE SETEMBRO DE 2018!\r\rERRO:";
const char *const kAplic = "Ocorreram problemas na atualização das tabelas de FONTE E DESTINAÇÃO DE RECURSOS "
                           "conforme a tabela do APLIC.\rErro: ";
const char *const kTorvimMS =
    "Ocorreram problemas na atualização das tabelas de FONTE/DESTINAÇÃO DE RECURSOS de "
    "acordo com a tabela disponibilizada pelo TORVIM.\rErro: ";

// The ranges of one state do not overlap, so an exercise matches at most one block; a new row has
// to keep that, or the same list would run twice. Gaps are possible: PA has no row for 2019, so
// that exercise runs no state list.
const TBlocoEstado kBlocos[] = {
    {"CE", 0, 0, nullptr},         {"RN", 0, 0, nullptr},         {"RR", 0, 0, nullptr},
    {"PB", 0, 0, nullptr},         {"PI", 0, 0, kSagres},         {"TO", 0, 0, kSicap},
    {"SE", 0, 0, kSagres},         {"BA", 0, 0, nullptr},         {"AL", 2022, 0, nullptr},
    {"SP", 2023, 0, kAudesp},      {"SP", 2021, 2022, kAudesp},   {"PA", 2018, 2018, kEcontas},
    {"PA", 2020, 2020, kEcontas},  {"PA", 2021, 2021, kEcontas},  {"PA", 2022, 2022, kEcontas},
    {"PA", 2023, 2024, kEcontas},  {"PA", 2025, 0, kEcontas},     {"PE", 2021, 2021, kSagresPE},
    {"MG", 0, 2019, kTorvimMG},    {"MG", 2020, 2020, kTorvimMG}, {"MG", 2021, 2021, kTorvimMG},
    {"MG", 2022, 2022, kTorvimMG}, {"MG", 2023, 0, kTorvimMG},    {"RO", 2024, 0, kSigap},
    {"RO", 2023, 2023, kSigap},    {"RO", 2022, 2022, kSigap},    {"RS", 0, 0, nullptr},
    {"GO", 0, 0, nullptr},         {"MA", 2018, 2018, kTceMA},    {"MA", 2019, 2019, kTceMA},
    {"MA", 2020, 2020, kTceMA},    {"MA", 2021, 2021, kTceMA},    {"MA", 2022, 2022, kTceMA},
    {"MA", 2023, 2023, kTceMA},    {"MA", 2024, 0, kTceMA},       {"MT", 0, 0, kAplic},
    {"MS", 0, 0, kTorvimMS},       {"AM", 2025, 0, nullptr},
};

// Both limits are inclusive and 0 switches a limit off: with {0, 2019}, 2015 and 2019 pass and
// 2020 does not.
bool NoIntervalo(int ano, int desde, int ate) {
    return (!desde || ano >= desde) && (!ate || ano <= ate);
}
} // namespace

TSemeaduraCatalogos::TSemeaduraCatalogos(TContextoCatalogos contexto) : m_ctx(std::move(contexto)) {
    // The test reads m_ctx because contexto has already been moved from.
    if (!m_ctx.Conexao)
        throw EZuvError(QStringLiteral("Obrigado informar a conexão!!!"));
}

void TSemeaduraCatalogos::Reiniciar() {
    m_falhas.clear();
    m_erros.clear();
}

void TSemeaduraCatalogos::RegistrarFalha(const QString &tabela, const QString &codigo,
                                         const QString &mensagem) {
    // With a table the line reads "Erro : FONRO 500: message"; without one the message follows
    // "Erro :" directly.
    QString linha = QStringLiteral("Erro :");
    if (!tabela.isEmpty())
        linha += QLatin1Char(' ') + tabela + QLatin1Char(' ') + codigo + QStringLiteral(": ");
    Anotar({tabela, codigo, mensagem}, linha + mensagem);
}

void TSemeaduraCatalogos::FalhaDeBloco(const QString &texto) {
    // Table and code stay empty because the failure belongs to no single row. It is noted before
    // the box is shown.
    Anotar({QString(), QString(), texto}, texto);
    MostraMensagem(texto, TMsgDlgType::mtError, mbOK);
}

void TSemeaduraCatalogos::Anotar(const TFalhaCatalogo &falha, const QString &linha) {
    m_falhas.append(falha);
    // The separator goes in only between entries, so the text neither begins nor ends with a line
    // break.
    if (!m_erros.isEmpty())
        m_erros += QStringLiteral("\r\n");
    m_erros += linha;
}

int TSemeaduraCatalogos::Executar(const QString &prefixo, const std::function<void()> &fn) {
    Reiniciar();
    try {
        // The validator's own connection switches the session's log off when it connects; the seeding
        // changes catalogues other tables rely on, so its changes are logged.
        ObterLogDB(m_ctx.Conexao)->logLigado();
        fn();
    } catch (const std::exception &e) {
        FalhaDeBloco(prefixo + QString::fromUtf8(e.what()));
    }
    // A second try, so that the connections are closed even after fn failed. A failure to close is
    // added to the count but opens no error box.
    try {
        if (m_ctx.FechaConexoes)
            m_ctx.FechaConexoes();
    } catch (const std::exception &e) {
        RegistrarFalha(QString(), QString(), QString::fromUtf8(e.what()));
    }
    return m_falhas.size();
}

int TSemeaduraCatalogos::AtualizaFontes() {
    return Executar(kPrefixoFontes, [this] {
        // With true, a refused treasury edition does not keep the state's block from running.
        AtualizaFonteStnSemFechar(true);
        bool temBloco = false;
        // Only the state is compared here, not the exercise. For a state without blocks the
        // function returns before the exercise text is converted to a number; PE in 2022 gets past
        // this test and then matches no range in ExecutarEstado.
        for (const TBlocoEstado &b : kBlocos)
            temBloco = temBloco || m_ctx.UF == QLatin1String(b.UF);
        if (!temBloco)
            return;
        ExecutarEstado(StrToInt(m_ctx.Mexer.trimmed()));
    });
}

void TSemeaduraCatalogos::ExecutarEstado(int exercicio) {
    const TRamosCatalogo &ramos = TRamosCatalogo::Instancia();
    const int entidade = EntidadeNova();
    for (const TBlocoEstado &b : kBlocos) {
        if (m_ctx.UF != QLatin1String(b.UF) || !NoIntervalo(exercicio, b.Desde, b.Ate))
            continue;
        const QString arquivo = ramos.Arquivo(m_ctx.UF, exercicio);
        if (arquivo.isEmpty())
            continue;
        try {
            // Loading happens inside the try, so an unreadable or malformed list is reported with
            // the block's own message, like a failure while it runs.
            const TRoteiroCatalogo roteiro = TRoteiroCatalogo::Carregar(arquivo);
            // FDB and entidade are passed separately: FDB may be negative, meaning no filter,
            // while entidade is the number for new rows.
            TGravadoresCatalogo g(
                *m_ctx.Conexao, m_ctx.FDB, entidade,
                [this](const QString &t, const QString &c, const QString &m) { RegistrarFalha(t, c, m); });
            // An exception from the list skips Commit. comandos is declared after tx and is
            // therefore destroyed before it.
            TTransacaoEscopo tx(*m_ctx.Conexao);
            // a catalogue writes each of its few texts for many rows: compiled once
            TComandosPreparados comandos(m_ctx.Conexao);
            roteiro.Executar(g, exercicio);
            tx.Commit();
        } catch (const std::exception &e) {
            // Rethrowing leaves the loop and reaches the catch in Executar, which puts the general
            // prefix before the error.
            if (!b.Mensagem)
                throw;
            QString texto = QString::fromUtf8(b.Mensagem);
            // The exercise is put in before the error text is appended, so a "%1" inside the error
            // itself is left alone.
            texto.replace(QStringLiteral("%1"), m_ctx.Mexer);
            FalhaDeBloco(texto + QString::fromUtf8(e.what()));
        }
    }
}

int TSemeaduraCatalogos::EntidadeNova() {
    if (m_ctx.FDB >= 0)
        return m_ctx.FDB;
    // One entity in the database: its client row names it.
    return m_ctx.Conexao->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 DB FROM CADCLI ORDER BY DB")).toInt();
}

int TSemeaduraCatalogos::AtualizaFonteStn() {
    // Called with the default false, so a refused edition arrives as an exception, which Executar
    // reports and shows.
    return Executar(kPrefixoFontes, [this] { AtualizaFonteStnSemFechar(); });
}
