#pragma once
// Moves the older record of what was sent to the court (bidding phases 1 and 2: the send marks of
// CADLIC and the court file ids of DOCUMENTOS_RTF) into the send log, once per 2019 database, and
// clears it from the source rows.
//
// Terminals share the database: the marker CADCLI.TCEMS_LICITACAO ('C' under way, 'E' done) is
// claimed by one conditional UPDATE, so only one terminal converts; the conversion itself is one
// transaction (all of it or nothing), holding the claim's row while it runs, and a failure puts the
// marker back. A terminal that finds the
// conversion under way elsewhere waits on a timer, checking the marker, for a bounded time and
// until the user gives up.
#include "court/client/certificates/ProgressoHandler.h"
#include "court/client/sendframework/DMColareEnvio.h"

#include <QElapsedTimer>
#include <QVariant>
#include <functional>
#include <memory>

class QEventLoop;

// What the converter needs of the progress window: its handler, the animation and the button the
// user gives up a wait with (the window layer supplies it; none: nothing is shown).
struct TProgressoConversao {
    std::shared_ptr<IProgressoHandler> Handler;
    std::function<void()> PararAnimacao;
    // Shows the give-up button and calls the procedure when it is pressed.
    std::function<void(std::function<void()>)> PermitirDesistir;
    // Frees the window.
    std::function<void()> Liberar;
};
using TFabricaProgressoConversao = std::function<TProgressoConversao()>;

class TColareConverteLog {
public:
    static inline const QString kMsgFalha = QStringLiteral(
        "Falha ao tentar converte para a nova estrutura. Por favor entre em contato com o suporte. ");

    explicit TColareConverteLog(TContextoLayoutColare contexto = {},
                                TFabricaProgressoConversao progresso = {});
    ~TColareConverteLog();

    // Checks the marker and converts, or waits for another terminal's conversion. True when the send
    // window may open; false when the user gave up waiting. Errors (a failed conversion, a wait past
    // its limit) are raised.
    bool Converter();
    // Ends a wait in hand as given up.
    void Desistir();

    bool PrecisaConverter();
    bool ConversaoEmAndamento();

    // Interval between two checks of a waiting terminal and the longest wait.
    int IntervaloVerificacaoMs = 15000;
    int TempoLimiteEsperaMs = 10 * 60 * 1000;
    // Called after each procurement written (phase, row number from 1), inside the transaction.
    std::function<void(int fase, int linha)> AposRegistro;

private:
    QString Marcador();
    // The database is the 2019 exercise's, the only one the conversion is for.
    bool ExercicioConverte();
    // Claims the marker 'C' when it is neither 'C' nor 'E', or takes over a claim 'C' no conversion
    // holds any more (AssumirConversao). False when another terminal holds it.
    bool ReservarConversao();
    // Takes over a claim older than the wait limit whose conversion no longer holds its row (a program
    // that died mid-conversion), with a log row telling whose it was; a claim still held is left.
    bool AssumirConversao();
    // Converts under the claim just made; on failure the claim is given back.
    void ConverterReservado();
    void ConverterTudo();
    void ConverterLicitacoes(int fase);
    bool Aguardar();

    TRecursosEnvio m_recursos;
    TFDConnection *m_conexao = nullptr;
    int m_db = -1;
    TFabricaProgressoConversao m_fabrica;
    std::shared_ptr<IProgressoHandler> FProgressoHandler;
    QElapsedTimer FCronometro;
    QEventLoop *m_espera = nullptr;
    bool m_desistiu = false;
    QVariant m_marcadorAnterior;
    // The attachment the claim held was made by: only it gives the claim back.
    QVariant m_conexaoReserva;
};
