/*
 * Names the four connections and gives each a hook that fills in its parameters just before it
 * connects, so the session may be created or changed after this module. The constructor publishes
 * the instance, lends two connections to the query factory and then checks for the client library;
 * the destructor takes the two back. The hook prefers full parameters and falls back to the INI
 * definitions.
 */
#include "model/DMConexoes.h"

#include "foundation/core/Dialogs.h"
#include "foundation/db/FSQuery.h"
#include "model/DMSessao.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdlib>

TDMConexoes *DMConexoes = nullptr;

namespace {

// Built on first use, so a replacement can be set before the module is created; empty means the
// real check.
std::function<bool()> &verificador() {
    static std::function<bool()> fn;
    return fn;
}

std::function<void(const QString &)> &finalizar() {
    static std::function<void(const QString &)> fn;
    return fn;
}

void finalizarPadrao(const QString &mensagem) {
    TDialogsFactory::Error(mensagem);
    // This only stops a running event loop; std::exit below ends the process when the loop has not
    // started yet.
    QCoreApplication::exit(1);
    std::exit(1);
}

} // namespace

QString TDMConexoes::MensagemBibliotecaAusente() {
    return QStringLiteral(
        "A biblioteca cliente do Firebird (fbclient) não foi encontrada neste computador. "
        "Instale o cliente do Firebird e abra o módulo novamente. O módulo será encerrado.");
}

bool TDMConexoes::BibliotecaClienteDisponivel() {
    if (verificador())
        return verificador()();
    // QLibrary adds the platform's prefix and suffix to the bare name; the versioned name covers a
    // Linux machine without the unversioned link.
    for (const char *nome : {"fbclient", "libfbclient.so.2"}) {
        QLibrary lib(QString::fromLatin1(nome));
        if (lib.load())
            return true;
    }
    return false;
}

void TDMConexoes::SetVerificadorBiblioteca(std::function<bool()> v) {
    verificador() = std::move(v);
}
void TDMConexoes::SetFinalizarPrograma(std::function<void(const QString &)> f) {
    finalizar() = std::move(f);
}

TDMConexoes::TDMConexoes(QObject *parent, std::function<const TParametrosConexoesSessao *()> parametros)
    : QObject(parent), m_parametros(std::move(parametros)) {
    setObjectName(QStringLiteral("DMConexoes"));
    Configurar(m_quva, QStringLiteral("ConexaoQUVA"), TTipoConexaoSuite::QUVA);
    Configurar(m_pcasp, QStringLiteral("ConexaoPCASP"), TTipoConexaoSuite::PCASP);
    Configurar(m_tabdef, QStringLiteral("ConexaoTABDEF"), TTipoConexaoSuite::TABDEF);
    Configurar(m_tasmor, QStringLiteral("ConexaoTasmor"), TTipoConexaoSuite::Tasmor);
    // Has to be set here: the hook keeps this value when it replaces the other parameters.
    m_pcasp.Params().CharSet = QStringLiteral("WIN1252");
    DMConexoes = this;
    TFSQueryFactory::SetConexaoDMConexoes(&m_quva, &m_pcasp);

    if (!BibliotecaClienteDisponivel()) {
        const QString msg = MensagemBibliotecaAusente();
        if (finalizar())
            finalizar()(msg);
        else
            finalizarPadrao(msg);
    }
}

TDMConexoes::~TDMConexoes() {
    // Destroying an older instance must not unregister a newer one, whose connections the factory
    // now holds.
    if (DMConexoes == this) {
        DMConexoes = nullptr;
        TFSQueryFactory::SetConexaoDMConexoes(nullptr, nullptr);
    }
}

TDMConexoes *TDMConexoes::Instancia() {
    return DMConexoes;
}

void TDMConexoes::Configurar(TFDConnection &c, const QString &nome, TTipoConexaoSuite tipo) {
    c.SetName(nome);
    c.AddBeforeConnect([this, tipo](TFDConnection &conn) {
        TConnectionParams &alvo = conn.Params();
        const TParametrosConexoesSessao *completos =
            m_parametros ? m_parametros() : (DMSessao ? &DMSessao->ParametrosConexoes() : nullptr);
        if (completos && !completos->Params(tipo).Database.trimmed().isEmpty()) {
            const QString charSet = alvo.CharSet;
            alvo = completos->Params(tipo);
            if (tipo == TTipoConexaoSuite::PCASP)
                alvo.CharSet = charSet; // the chart of accounts is read as WIN1252
            return;
        }
        // With an injected source the INI definitions of the session are not consulted, even when
        // that source names no database.
        if (m_parametros || !DMSessao)
            return;
        const TDefinicoesConexoes &defs = DMSessao->Conexao();
        const TDefinicaoConexao *d = nullptr;
        switch (tipo) {
        case TTipoConexaoSuite::QUVA:
            d = &defs.QUVA;
            break;
        case TTipoConexaoSuite::PCASP:
            d = &defs.PCASP;
            break;
        case TTipoConexaoSuite::TABDEF:
            d = &defs.TabDef;
            break;
        case TTipoConexaoSuite::Tasmor:
            break;
        }
        if (!d || d->BaseDados.trimmed().isEmpty())
            return;
        // Just these three change; user, password and character set stay as they were.
        alvo.Server = d->Servidor;
        alvo.Port = d->Porta;
        alvo.Database = d->BaseDados;
    });
}
