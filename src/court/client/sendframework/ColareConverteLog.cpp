/*
 * Moves the send marks that biddings and their documents carry in their own rows into the log of
 * sent data, once per 2019 database. The marker TCEMS_LICITACAO in CADCLI is shared by all
 * terminals: 'C' means claimed, 'E' means done, and other values leave the work free to claim.
 * Converter checks whether there is work, then either claims it through ReservarConversao and runs
 * ConverterReservado, or waits in Aguardar for the terminal that did. ReservarConversao leaves
 * behind the earlier marker and the claiming connection, which ConverterReservado needs to give
 * the claim back after a failure. The progress handler exists only while Converter runs, and the
 * steps below it rely on it.
 */
#include "court/client/sendframework/ColareConverteLog.h"

#include "court/client/sendframework/ColareEnvioModelos.h"
#include "court/client/session/ColareLog.h"
#include "foundation/db/FDQuery.h"
#include "foundation/db/TransacaoEscopo.h"
#include "foundation/utils/Utils.h"
#include "model/Modelos.h"
#include "platform/Errors.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

namespace {
// Passed to both log calls in four of their text arguments, so the rows written by a conversion
// carry this word.
const QString kConversor = QStringLiteral("Conversor");
constexpr int kAmbienteOficial = 1;
constexpr int kTipoEnvio = 1;
constexpr int kTipoArquivo = 1;

// A document type and the start of its file name; the process number follows, with "/" turned into
// "_". "Edital_" and process "12/2019" give "Edital_12_2019". The codes also limit which documents
// the phase's query reads, so a type not listed here is not converted.
struct TTipoDocumento {
    int CodigoTce;
    const char *Prefixo;
};
// The court document types of each phase and the file names they were uploaded under.
const TTipoDocumento kDocumentosFase1[] = {{7, "Edital_"}, {15, "ComprovantePublicacaoEdital_"}};
// Some prefixes have no closing underscore, so the number follows directly:
// "AtaSessaoAbertura12_2019". No code appears in both phases, which lets each phase clear its own
// documents without taking any from the other.
const TTipoDocumento kDocumentosFase2[] = {{1, "AtaUnica_"},
                                           {2, "AtaSessaoAbertura"},
                                           {3, "AtaSessaoHabilitacao_"},
                                           {4, "AtaSessaoJulgamento_"},
                                           {5, "AtaRegistroPrecos"}};

QString Hora() {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}
} // namespace

// The connection and the database number are taken from m_recursos, so that member has to be
// declared before them: members are initialised in declaration order, whatever the order written
// here.
TColareConverteLog::TColareConverteLog(TContextoLayoutColare contexto, TFabricaProgressoConversao progresso)
    : m_recursos(std::move(contexto)), m_conexao(&m_recursos.Conexao()), m_db(m_recursos.DB()),
      m_fabrica(std::move(progresso)) {}

TColareConverteLog::~TColareConverteLog() {
    FProgressoHandler.reset();
}

// Reads the database on each call, since another terminal may change the marker at any moment.
// Null and blanks both come back as an empty text.
QString TColareConverteLog::Marcador() {
    return m_conexao
        ->ExecSQLScalar(QStringLiteral("SELECT TCEMS_LICITACAO FROM CADCLI WHERE DB = :DB"), {{"DB", m_db}})
        .toString()
        .trimmed()
        .toUpper();
}

bool TColareConverteLog::ExercicioConverte() {
    return m_conexao->ExecSQLScalar(QStringLiteral("SELECT MEXER FROM CADCLI WHERE DB = :DB"), {{"DB", m_db}})
               .toString()
               .trimmed()
               .toInt() == 2019;
}

// There is work when the client row is of 2019, is not marked 'E' and the log has no sent data for
// this database. A claim 'C' does not make it false: what a running conversion writes is not
// visible to other connections until it commits, so true can also mean that another terminal is at
// work.
bool TColareConverteLog::PrecisaConverter() {
    TFDQuery cli(m_conexao);
    cli.SetSQL(QStringLiteral("SELECT MEXER, TCEMS_LICITACAO FROM CADCLI WHERE DB = :DB"));
    cli.SetParam(QStringLiteral("DB"), m_db);
    cli.Open();
    if (cli.IsEmpty())
        return false;
    const int exercicio = cli.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
    const QString marcador =
        cli.FieldByName(QStringLiteral("TCEMS_LICITACAO")).AsString().trimmed().toUpper();
    if (exercicio != 2019 || marcador == QLatin1String("E"))
        return false;
    // One row is enough to tell that the log is in use; a null result means that there is none.
    const QVariant dados = m_conexao->ExecSQLScalar(
        QStringLiteral("SELECT FIRST 1 ID FROM COLARE_DADOSENVIADOS WHERE DB = :DB"), {{"DB", m_db}});
    return dados.isNull();
}

// Tells only that a claim is recorded, not that its owner is still running. AssumirConversao
// settles that.
bool TColareConverteLog::ConversaoEmAndamento() {
    return Marcador() == QLatin1String("C");
}

// Tries to make this connection the owner of the conversion and returns true only when it is. A
// free marker is claimed directly, and one found as 'C' is passed on to AssumirConversao, which
// may still refuse.
bool TColareConverteLog::ReservarConversao() {
    long long n = 0;
    QVariant conexao;
    {
        TTransacaoEscopo transacao(*m_conexao);
        // a claim without its time (left by an older version) is timed from when it is first seen
        m_conexao->ExecSQL(
            QStringLiteral("UPDATE CADCLI SET TCEMS_CONVERSAO_EM = CURRENT_TIMESTAMP WHERE DB = :DB "
                           "AND UPPER(TRIM(TCEMS_LICITACAO)) = 'C' AND TCEMS_CONVERSAO_EM IS NULL"),
            {{"DB", m_db}});
        // The marker has to be read before the claim overwrites it: it is what a failed conversion
        // puts back, and it decides below whether a takeover is tried. The connection number is
        // kept so that the claim can later be recognised as this one's.
        m_conexao->ForEachRow(
            QStringLiteral("SELECT TCEMS_LICITACAO, CURRENT_CONNECTION FROM CADCLI WHERE DB = :DB"),
            {{"DB", m_db}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                m_marcadorAnterior = r.value(0);
                conexao = r.value(1);
            });
        // One statement decides: of two terminals only one changes the row. The claim records who and
        // when, so that one left by a terminal that is gone can be told from one still being worked on.
        n = m_conexao->ExecSQL(
            QStringLiteral(
                "UPDATE CADCLI SET TCEMS_LICITACAO = 'C', "
                "TCEMS_CONVERSAO_POR = LEFT(CURRENT_USER || ' (conexão ' || CURRENT_CONNECTION || ')', 60), "
                "TCEMS_CONVERSAO_CONEXAO = CURRENT_CONNECTION, TCEMS_CONVERSAO_EM = CURRENT_TIMESTAMP "
                "WHERE DB = :DB AND (TCEMS_LICITACAO IS NULL OR UPPER(TRIM(TCEMS_LICITACAO)) NOT IN ('C', 'E'))"),
            {{"DB", m_db}});
        transacao.Commit();
    }
    // A changed row means that the claim is ours. The connection is stored only then, so a failed
    // attempt leaves m_conexaoReserva as it was.
    if (n > 0) {
        m_conexaoReserva = conexao;
        return true;
    }
    // If the marker read earlier was not 'C', the work is already done or another terminal claimed
    // it between the read and the update. Either way there is no old claim to take over, and the
    // caller looks at the marker again.
    if (m_marcadorAnterior.toString().trimmed().toUpper() != QLatin1String("C"))
        return false;
    return AssumirConversao();
}

// Tries to take a claim away from a terminal that is gone, and returns true only if this
// connection ends up as its owner. The limit enters the statement as a negative number of
// milliseconds: 600000 would give a cutoff ten minutes back, and only a claim dated before it
// qualifies. The log text shows the limit in whole minutes, at least 1, so 90000 ms reads as 1.
bool TColareConverteLog::AssumirConversao() {
    // A conversion holds its claim's row for as long as it runs (ConverterTudo), and the engine lets it
    // go when its program dies, whoever that terminal logs in as: a monitoring table shows a user only
    // his own attachments. So the claim is taken over by a statement that does not wait for the row:
    // held, the claim is alive and is left to its owner. Older than the limit and with its attachment
    // gone from what this user sees, the claim changes hands with a log row telling whose it was, in
    // one transaction. Only numbers of this program's own go into the text.
    const QString sql =
        QStringLiteral(
            "EXECUTE BLOCK AS\n"
            "DECLARE POR VARCHAR(60);\n"
            "DECLARE EM VARCHAR(30);\n"
            "BEGIN\n"
            "  UPDATE CADCLI SET TCEMS_LICITACAO = 'C', "
            "TCEMS_CONVERSAO_POR = LEFT(CURRENT_USER || ' (conexão ' || CURRENT_CONNECTION || ')', 60), "
            "TCEMS_CONVERSAO_CONEXAO = CURRENT_CONNECTION, TCEMS_CONVERSAO_EM = CURRENT_TIMESTAMP "
            "WHERE DB = %1 AND UPPER(TRIM(TCEMS_LICITACAO)) = 'C' "
            "AND TCEMS_CONVERSAO_EM < DATEADD(%2 MILLISECOND TO CURRENT_TIMESTAMP) "
            "AND NOT EXISTS (SELECT 1 FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = "
            "CADCLI.TCEMS_CONVERSAO_CONEXAO) "
            "RETURNING OLD.TCEMS_CONVERSAO_POR, LEFT(CAST(OLD.TCEMS_CONVERSAO_EM AS VARCHAR(30)), 19) "
            "INTO :POR, :EM;\n"
            "  IF (ROW_COUNT > 0) THEN\n"
            "    INSERT INTO LOG_DB (USUARIO, ACAO, TABELA, LOG) VALUES (LEFT(CURRENT_USER, 30), 'ASSUMIU', "
            "'CADCLI', 'Assumiu a conversão do registro de envios iniciada por ' || "
            "COALESCE(NULLIF(TRIM(:POR), ''), 'terminal desconhecido') || ' em ' || "
            "COALESCE(:EM, 'data desconhecida') || ', interrompida havia mais de ' || %3 || ' minuto(s).');\n"
            "END")
            .arg(m_db)
            .arg(-qint64(TempoLimiteEsperaMs))
            .arg(qMax(1, TempoLimiteEsperaMs / 60000));
    try {
        m_conexao->ExecDirectNoWait(sql);
    } catch (const EDbError &e) {
        // A lock conflict is an expected answer here, not a failure: the owner is still
        // converting. Other database errors go up to the caller.
        if (e.IsLockConflict())
            return false;
        throw;
    }
    QVariant conexao;
    // The block hands no result back, so the outcome is read from the row. It matches only if the
    // claim now carries this connection; a claim that was too recent, or whose connection is still
    // listed, leaves the value null.
    m_conexao->ForEachRow(QStringLiteral("SELECT TCEMS_CONVERSAO_CONEXAO FROM CADCLI WHERE DB = :DB "
                                         "AND UPPER(TRIM(TCEMS_LICITACAO)) = 'C' "
                                         "AND TCEMS_CONVERSAO_CONEXAO = CURRENT_CONNECTION"),
                          {{"DB", m_db}}, [](const QList<TDbColumn> &) {},
                          [&](QVector<QVariant> &r) { conexao = r.value(0); });
    if (conexao.isNull())
        return false;
    m_conexaoReserva = conexao;
    // a claim taken over goes back free, not to the dead terminal, when this conversion fails
    m_marcadorAnterior = QVariant();
    return true;
}

// Sets the flag as well as stopping the loop, because quitting a loop that has not started yet has
// no effect. Outside a wait m_espera is null and only the flag changes.
void TColareConverteLog::Desistir() {
    m_desistiu = true;
    if (m_espera)
        m_espera->quit();
}

// Returns true when the program may go on, either because nothing needed converting or because the
// conversion is finished, and false when the user gave up waiting. A failed conversion or a wait
// past the limit leaves as an exception.
bool TColareConverteLog::Converter() {
    const bool precisa = PrecisaConverter();
    // Only the 2019 database converts: a claim found in another one (its client record copied while a
    // conversion ran) is no conversion to wait for.
    if (!precisa && (!ConversaoEmAndamento() || !ExercicioConverte()))
        return true;
    // Without a factory, or with one that supplies no handler, a handler with no targets stands
    // in, so the code below can use FProgressoHandler without testing it.
    TProgressoConversao janela = m_fabrica ? m_fabrica() : TProgressoConversao{};
    FProgressoHandler =
        janela.Handler ? janela.Handler
                       : std::make_shared<TProgressoHandler>(nullptr, nullptr, nullptr, nullptr, nullptr);
    // Its destructor runs on each way out from here, exceptions included: it enables the confirm
    // button, drops the handler and only then lets the window be released. janela is declared
    // earlier and so outlives it, which keeps the reference j valid.
    struct TFim {
        TColareConverteLog *c;
        TProgressoConversao &j;
        ~TFim() {
            c->FProgressoHandler->AtivarConfirmar(true);
            c->FProgressoHandler.reset();
            if (j.Liberar)
                j.Liberar();
        }
    } fim{this, janela};
    FProgressoHandler->AtivarConfirmar(false);

    // When precisa is false, the test above has already found a claim in a 2019 database, so
    // control goes on to the wait without trying to reserve.
    if (precisa && ReservarConversao()) {
        ConverterReservado();
        return true;
    }
    // The claim was not obtained, yet none is standing now, so there is no one to wait for.
    if (!ConversaoEmAndamento())
        return true;
    if (janela.PararAnimacao)
        janela.PararAnimacao();
    // Giving up is offered only to a terminal that waits; one that converts has already returned
    // above.
    if (janela.PermitirDesistir)
        janela.PermitirDesistir([this] { Desistir(); });
    return Aguardar();
}

// Runs the conversion under a claim that this connection already holds and reports its start, end
// and duration. On failure it gives the claim back and passes the error on.
void TColareConverteLog::ConverterReservado() {
    {
        FCronometro.restart();
        FProgressoHandler->SetInfo(QStringLiteral("Convertendo dados para nova estrutura"));
        FProgressoHandler->SetLog(QStringLiteral("Processo de conversão para nova estrutura iniciado..."));
        FProgressoHandler->SetLog(QStringLiteral("Início: ") + Hora());
        FProgressoHandler->SetLog(QString());
        FProgressoHandler->SetLog(QString());
        try {
            ConverterTudo();
        } catch (...) {
            // Nothing of the conversion stays; the marker goes back so any terminal may try again.
            // Only while the claim is still this one's: once this terminal lost its connection another
            // may have taken it over, and even finished.
            try {
                m_conexao->ExecSQL(QStringLiteral("UPDATE CADCLI SET TCEMS_LICITACAO = :M WHERE DB = :DB "
                                                  "AND UPPER(TRIM(TCEMS_LICITACAO)) = 'C' "
                                                  "AND TCEMS_CONVERSAO_CONEXAO = :CONEXAO"),
                                   {{"M", m_marcadorAnterior.isNull() ? QVariant()
                                                                      : QVariant(m_marcadorAnterior.toString())},
                                    {"DB", m_db},
                                    {"CONEXAO", m_conexaoReserva}});
            } catch (...) {
            }
            // Rethrows the conversion's own error. A failure to restore the marker is swallowed
            // above, so it cannot hide the real cause; the marker may then stay 'C' until
            // AssumirConversao finds the claim old enough to take.
            throw;
        }
        const qint64 ms = FCronometro.elapsed();
        FProgressoHandler->SetLog(QStringLiteral("Processo de conversão para nova estrutura finalizado"));
        FProgressoHandler->SetLog(QStringLiteral("Fim: ") + Hora());
        // Hours, minutes, seconds and milliseconds without padding: 3725042 ms is written as
        // 1:2:5:42.
        FProgressoHandler->SetLog(QStringLiteral("Tempo de Execução: %1:%2:%3:%4")
                                      .arg(ms / 3600000)
                                      .arg(ms / 60000 % 60)
                                      .arg(ms / 1000 % 60)
                                      .arg(ms % 1000));
    }
}

// Waits in a local event loop, so the window keeps responding, while one timer checks the marker
// and another limits the wait. The loop ends when the claim disappears, the limit passes, the user
// gives up or a check fails, and the code after it decides what each outcome means.
bool TColareConverteLog::Aguardar() {
    FProgressoHandler->SetInfo(QStringLiteral("Aguardando processo de conversão"));
    FProgressoHandler->SetLog(
        QStringLiteral("Um processo de conversão para nova estrutura foi iniciado por outro terminal."));
    FProgressoHandler->SetLog(QStringLiteral("Por favor aguarde até o processo terminar."));
    FProgressoHandler->SetLog(QString());
    FProgressoHandler->SetLog(QString());
    const QString linhaEspera =
        QStringLiteral("Processo de conversão em andamento. Nova verificação será feita em "
                       "%1 segundos...")
            .arg(IntervaloVerificacaoMs / 1000);
    m_desistiu = false;
    bool terminou = false;
    bool esgotado = false;
    // An exception must not pass through Qt's event loop, so a failed check is stored here, ends
    // the loop and is rethrown after it.
    std::exception_ptr erro;
    QEventLoop loop;
    // Gives Desistir access to a loop that lives on this stack, so the pointer has to be cleared
    // as soon as the loop ends.
    m_espera = &loop;
    QTimer verificacao;
    verificacao.setInterval(IntervaloVerificacaoMs);
    QTimer limite;
    limite.setSingleShot(true);
    // Never early (a coarse timer may be): a claim is taken over only once it is older than the limit.
    limite.setTimerType(Qt::PreciseTimer);
    limite.setInterval(TempoLimiteEsperaMs);
    // The lambda holds references to locals of this call. With the loop as context object the
    // connection ends together with it.
    QObject::connect(&verificacao, &QTimer::timeout, &loop, [&] {
        try {
            // This tells only that the claim is gone. Whether the work was finished or given back
            // is found out after the loop.
            if (!ConversaoEmAndamento()) {
                terminou = true;
                loop.quit();
                return;
            }
            FProgressoHandler->SetLog(linhaEspera);
        } catch (...) {
            erro = std::current_exception();
            loop.quit();
        }
    });
    QObject::connect(&limite, &QTimer::timeout, &loop, [&] {
        esgotado = true;
        loop.quit();
    });
    FProgressoHandler->SetLog(linhaEspera);
    verificacao.start();
    limite.start();
    // A give-up that arrives between the reset of the flag and this point finds no running loop to
    // stop. Without the test the wait would start anyway.
    if (!m_desistiu)
        loop.exec();
    m_espera = nullptr;
    if (erro)
        std::rethrow_exception(erro);
    if (terminou) {
        // A claim given back (the other terminal's conversion failed) leaves the work undone: this
        // terminal takes it over, or waits again for the terminal that claimed it first.
        if (PrecisaConverter()) {
            if (ReservarConversao()) {
                ConverterReservado();
                return true;
            }
            // Another terminal was quicker to claim the returned work. The nested call starts new
            // timers, so the limit counts for each claim and not for the whole wait.
            if (ConversaoEmAndamento())
                return Aguardar();
        }
        FProgressoHandler->SetLog(QString());
        FProgressoHandler->SetLog(QString());
        FProgressoHandler->SetLog(QStringLiteral("Processo de conversão finalizado. Acessando o sistema."));
        return true;
    }
    // the other terminal's claim outlived the limit: when that terminal is gone, this one takes over
    if (esgotado && !m_desistiu && PrecisaConverter() && ReservarConversao()) {
        ConverterReservado();
        return true;
    }
    // The limit has passed and the claim could not be taken over. This is raised as an error
    // because false tells the caller that the user gave up.
    if (esgotado && !m_desistiu)
        throw EZuvError(
            QStringLiteral("O processo de conversão iniciado por outro terminal não terminou em %1 "
                           "minuto(s). Tente novamente mais tarde.")
                .arg(qMax(1, TempoLimiteEsperaMs / 60000)));
    return false;
}

// Both phases and the final marker 'E' share one transaction, so other terminals see either the
// complete conversion or none of it, and the marker cannot say done while rows are missing.
void TColareConverteLog::ConverterTudo() {
    TTransacaoEscopo transacao(*m_conexao);
    // the claim's row is held until the conversion ends: that is how another terminal sees it alive
    m_conexao->ForEachRow(QStringLiteral("SELECT DB FROM CADCLI WHERE DB = :DB WITH LOCK"), {{"DB", m_db}},
                          [](const QList<TDbColumn> &) {}, [](QVector<QVariant> &) {});
    // Phase 1 has to run first. A bidding marked 'L2' has been through both phases and needs a log
    // row for each; phase 1 leaves that mark in place and phase 2 clears it. In the reverse order
    // phase 1 would no longer find those biddings.
    ConverterLicitacoes(1);
    ConverterLicitacoes(2);
    m_conexao->ExecSQL(QStringLiteral("UPDATE CADCLI SET TCEMS_LICITACAO = 'E' WHERE DB = :DB"),
                       {{"DB", m_db}});
    transacao.Commit();
}

// Converts the biddings of one phase: for each it writes a sent-data row and one row per uploaded
// document, then clears the old marks. It opens no transaction of its own and relies on the one of
// ConverterTudo.
void TColareConverteLog::ConverterLicitacoes(int fase) {
    const int spc = TColareLayoutsHelper::ToInteger(TColareLayouts::Licitacoes);
    const int slp = TColareLayoutsLicitacoes2019Helper::ToInteger(
        fase == 1 ? TColareLayoutsLicitacoes2019::LICITACAOFASE1
                  : TColareLayoutsLicitacoes2019::LICITACAOFASE2);
    // The mark this phase clears at the end of each bidding, which is narrower than the set it
    // reads: phase 1 reads 'L1' and 'L2' but clears only 'L1'.
    const QString marca = fase == 1 ? QStringLiteral("L1") : QStringLiteral("L2");
    IProgressoHandler &p = *FProgressoHandler;
    p.SetStatus(QStringLiteral("Convertendo Licitações Fase %1").arg(fase));
    p.SetLog(QStringLiteral("Início da conversão das licitações fase %1").arg(fase));
    // Writes the closing lines from its destructor, so they appear even when an exception ends the
    // phase.
    struct TFimFase {
        IProgressoHandler &p;
        int fase;
        ~TFimFase() {
            p.SetLog(QStringLiteral("Fim da conversão das licitações fase %1").arg(fase));
            p.SetLog(QString());
            p.SetLog(QString());
        }
    } fimFase{p, fase};

    TFDQuery lic(m_conexao);
    // Biddings that already have a log row for the same layout are left out, so none gets a second
    // one. The layout number differs by phase, which is why the row written in phase 1 does not
    // hide an 'L2' bidding from phase 2.
    lic.SetSQL(QStringLiteral("SELECT L.NUMLIC, L.PROCLIC, L.ENVIOTCE, L.DTENVIO_TCE, L.CODTCE FROM CADLIC L "
                              "WHERE L.DB = :DB AND L.ENVIOTCE IN (%1) AND L.CODTCE IS NOT NULL "
                              "AND NOT EXISTS (SELECT 1 FROM COLARE_DADOSENVIADOS D WHERE D.DB = L.DB "
                              "AND D.ORIGEM = 'CADLIC' AND D.IDORIGEM = CAST(L.NUMLIC AS VARCHAR(20)) "
                              "AND D.CODSPC = :SPC AND D.CODSLP = :SLP) ORDER BY L.NUMLIC")
                   .arg(fase == 1 ? QStringLiteral("'L1', 'L2'") : QStringLiteral("'L2'")));
    lic.SetParam(QStringLiteral("DB"), m_db);
    lic.SetParam(QStringLiteral("SPC"), spc);
    lic.SetParam(QStringLiteral("SLP"), slp);
    lic.Open();

    // Becomes the IN list of the document query: "7, 15" for phase 1 and "1, 2, 3, 4, 5" for phase
    // 2. The text is built only from the constant tables.
    QStringList tipos;
    for (const auto &t :
         fase == 1 ? std::vector<TTipoDocumento>(std::begin(kDocumentosFase1), std::end(kDocumentosFase1))
                   : std::vector<TTipoDocumento>(std::begin(kDocumentosFase2), std::end(kDocumentosFase2)))
        tipos << QString::number(t.CodigoTce);
    auto prefixo = [fase](int codigo) -> QString {
        const TTipoDocumento *ini = fase == 1 ? std::begin(kDocumentosFase1) : std::begin(kDocumentosFase2);
        const TTipoDocumento *fim = fase == 1 ? std::end(kDocumentosFase1) : std::end(kDocumentosFase2);
        for (const TTipoDocumento *t = ini; t != fim; ++t)
            if (t->CodigoTce == codigo)
                return QString::fromLatin1(t->Prefixo);
        return {};
    };

    TColareLog log(m_conexao, [this] { return m_recursos.Agora(); }, m_db);
    const int total = lic.RecordCount();
    p.SetTotal(QStringLiteral("0 de %1").arg(total));
    // Counts the rows read, including those skipped below, so the progress ends at the total.
    int i = 0;
    for (lic.First(); !lic.Eof(); lic.Next()) {
        ++i;
        const QString numlic = lic.FieldByName(QStringLiteral("NUMLIC")).AsString();
        const QString proclic = lic.FieldByName(QStringLiteral("PROCLIC")).AsString().trimmed();
        p.SetTotal(QStringLiteral("%1 de %2").arg(i).arg(total));
        p.SetLog(QStringLiteral("Iniciando conversão do registro %1 - Chave: %2 - %3... ")
                     .arg(i)
                     .arg(numlic, proclic));
        const QString codtce = lic.FieldByName(QStringLiteral("CODTCE")).AsString().trimmed();
        // The conversion also fails for digits beyond the range of int, not only for letters. The
        // skipped bidding keeps its marks and its documents, and AposRegistro is not called for
        // it.
        bool numerico = false;
        const int idColare = codtce.toInt(&numerico);
        if (!numerico) {
            // The data log keeps the court id as a number: such a row keeps its older record.
            p.SetLog(
                QStringLiteral("Erro na conversão do registro %1 - Chave: %2 - %3: a chave do Colare \"%4\" "
                               "não é numérica; o registro não foi convertido.")
                    .arg(i)
                    .arg(numlic, proclic, codtce));
            continue;
        }
        QDateTime data = lic.FieldByName(QStringLiteral("DTENVIO_TCE")).AsDateTime();
        // no date, or the older program's empty one: the send is dated now, its period too
        if (TDateUtils::IsEmpty(data))
            data = m_recursos.Agora();
        // Month and year come from the send date and go into the data row and each of its file
        // rows: a send of 15 March 2019 is logged under month 3 of 2019.
        const int mes = data.date().month();
        const int ano = data.date().year();
        // The returned id is handed to each file row below, tying the documents to this send.
        const qint64 idDados =
            log.RegistrarDadosEnviados(kAmbienteOficial, TCADLICTabela::GetTabela(), numlic, kTipoEnvio, spc,
                                       slp, mes, ano, idColare, kConversor, kConversor, -1, kConversor,
                                       kConversor, QStringLiteral("JSON"), QString(), QString(), data);

        TFDQuery docs(m_conexao);
        docs.SetSQL(
            QStringLiteral("SELECT DOC.PK_DOCUMENTOS_RTF, DOC.ID_DOC, DOC.CHAVE, DOC.TIPO, MDL.TITULO, "
                           "MDL.CODIGO_TCE, DOC.NOME_ARQDIGITAL_TCE, DOC.TPARQDIGITAL "
                           "FROM DOCUMENTOS_RTF DOC INNER JOIN MODELO_RTF MDL ON MDL.CODIGO = DOC.TIPO "
                           "WHERE DOC.DB = :DB AND DOC.NOME_ARQDIGITAL_TCE IS NOT NULL "
                           "AND TRIM(DOC.NOME_ARQDIGITAL_TCE) <> '' AND MDL.CODIGO_TCE IS NOT NULL "
                           "AND UPPER(DOC.TPARQDIGITAL) = 'PDF' AND MDL.CODIGO_TCE IN (%1) "
                           "AND DOC.NUMLIC = :NUMLIC ORDER BY MDL.CODIGO_TCE")
                .arg(tipos.join(QStringLiteral(", "))));
        docs.SetParam(QStringLiteral("DB"), m_db);
        docs.SetParam(QStringLiteral("NUMLIC"), numlic.toInt());
        docs.Open();
        QString nome;
        for (docs.First(); !docs.Eof(); docs.Next()) {
            const QString idDoc = docs.FieldByName(QStringLiteral("ID_DOC")).AsString();
            const QString titulo = docs.FieldByName(QStringLiteral("TITULO")).AsString().trimmed();
            const int codigo = docs.FieldByName(QStringLiteral("CODIGO_TCE")).AsInteger();
            p.SetLog(
                QStringLiteral("Iniciando conversão dos documentos do registro %1 - Documento: %2 - %3... ")
                    .arg(i)
                    .arg(idDoc, titulo));
            // The query admits only the codes of this phase's table, so a prefix is found for each
            // document. The largest code is 15, which fits the 8-bit argument of the log call.
            const QString pre = prefixo(codigo);
            if (!pre.isEmpty())
                nome = pre + QString(proclic).replace(QLatin1Char('/'), QLatin1Char('_'));
            // The stored court name goes into the log before the update below clears it from the
            // document; after that the log row is where it is kept.
            log.RegistrarArquivoEnviado(
                kAmbienteOficial, TCADLICTabela::GetTabela(), numlic, kTipoArquivo, spc, slp, mes, ano,
                static_cast<std::uint8_t>(codigo), nome,
                docs.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString().trimmed().toLower(),
                docs.FieldByName(QStringLiteral("NOME_ARQDIGITAL_TCE")).AsString().trimmed(), kConversor,
                kConversor, -1, kConversor, kConversor, QStringLiteral("JSON"), QString(), data, idDados);
            // By the document's own key: another document may share its ID_DOC and CHAVE.
            m_conexao->ExecSQL(
                QStringLiteral("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL "
                               "WHERE DB = :DB AND PK_DOCUMENTOS_RTF = :PK "
                               "AND NOME_ARQDIGITAL_TCE IS NOT NULL"),
                {{"DB", m_db}, {"PK", docs.FieldByName(QStringLiteral("PK_DOCUMENTOS_RTF")).AsLargeInt()}});
            p.SetLog(
                QStringLiteral("Conversão dos documentos do registro %1 - Documento: %2 - %3 - Finalizada.")
                    .arg(i)
                    .arg(idDoc, titulo));
        }
        // Clears the bidding only when its mark belongs to this phase. One marked 'L2' matches no
        // row in phase 1 and keeps its date and court id, which phase 2 then reads, logs and
        // clears.
        m_conexao->ExecSQL(
            QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL, DTENVIO_TCE = NULL, CODTCE = NULL "
                           "WHERE DB = :DB AND NUMLIC = :NUMLIC AND UPPER(ENVIOTCE) = :MARCA"),
            {{"DB", m_db}, {"NUMLIC", numlic.toInt()}, {"MARCA", marca}});
        p.SetLog(QStringLiteral("Conversão do registro %1 - Chave: %2 - %3 - Finalizada.")
                     .arg(i)
                     .arg(numlic, proclic));
        p.SetLog(QString());
        // Optional hook, called after each converted bidding while the transaction is still open,
        // so an exception thrown from it undoes the whole conversion.
        if (AposRegistro)
            AposRegistro(fase, i);
    }
}
