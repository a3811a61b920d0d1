/*
 * Loads, validates and saves a user's certificate configuration, exchanging values with the caller
 * through the parameter bag. CarregarCertificadoUsuario keeps the listed rows and the index of the
 * chosen one, and SalvarConfiguracao uses them to decide between rewriting a row and inserting
 * one, so load first when a row already exists. Saving validates the fields, builds the whole row
 * in memory, enciphers the texts that hold the key and only then calls the repository, so a
 * failure before that point writes nothing. Progress goes to the handler set beforehand, which is
 * released after a successful save.
 */
#include "court/client/certificates/DMConfiguracaoCertificadoDigital.h"

#include "court/client/certificates/CertificadoDigitalManager.h"
#include "court/client/certificates/ConverteCertificadoDigital.h"
#include "court/client/session/DMColarePrincipal.h"
#include "foundation/utils/MSWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kOK = QStringLiteral("OK");
const QString kNE = QStringLiteral("NE");

// Tells only whether the field holds bytes, not whether they are a usable certificate.
QString Presenca(const QByteArray &b) {
    return b.isEmpty() ? kNE : kOK;
}

// False for a folder as well as for a missing path.
bool Arquivo(const QString &p) {
    return QFileInfo(p).isFile();
}

// The EZuvError raised here is caught in SalvarConfiguracao and becomes a failed answer. An empty
// file is no error and gives an empty array.
QByteArray Ler(const QString &p) {
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly))
        throw EZuvError(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(p));
    return f.readAll();
}

void Zerar(QByteArray &b) {
    b.fill('\0');
    b.clear();
}

} // namespace

// The cipher is settled at construction: a session that opens later does not change the one held
// in m_segredos.
TDMConfiguracaoCertificadoDigital::TDMConfiguracaoCertificadoDigital(
    QObject *parent, std::shared_ptr<ICertificadoUsuarioRepositorio> repositorio,
    std::function<QDateTime()> agora, const TCifraSegredos *segredos)
    : TDMBaseZUVGO(parent), m_repositorio(std::move(repositorio)), m_agora(std::move(agora)),
      m_segredos(segredos            ? *segredos
                 : DMColarePrincipal ? DMColarePrincipal->Segredos()
                                     : TCifraSegredos()) {}

// The factory is asked on each call when no repository was given; its answer is not kept.
std::shared_ptr<ICertificadoUsuarioRepositorio> TDMConfiguracaoCertificadoDigital::Repositorio() const {
    return m_repositorio ? m_repositorio : TQUVARepositorioFactory::CertificadoUsuarioRepositorio();
}

// The silent handler lets the callers report progress without testing for null.
IProgressoHandler &TDMConfiguracaoCertificadoDigital::Progresso() {
    static TProgressoHandler mudo({}, {}, {}, {}, {});
    return FProgresso ? *FProgresso : mudo;
}

std::shared_ptr<IRespostaMetodo>
TDMConfiguracaoCertificadoDigital::CarregarCertificadoUsuario(const QString &LoginUsuario) {
    auto r = NovaRespostaMetodo();
    // The answer starts as a failure and turns into success only once a row has been chosen, so
    // both early returns below report an error.
    r->Erro(QStringLiteral("Nenhum certificado configurado."));
    FRecNoCertificado = -1;
    const QDateTime ref = Agora();
    // The old list goes before the query, so rows of a user loaded earlier cannot remain if
    // nothing comes back.
    m_certificados.reset();
    Repositorio()->ListarCertificados(LoginUsuario, m_certificados,
                                      TCertificadoDigitalManager::Referencia(ref));
    auto p = Parametros();
    if (!m_certificados || m_certificados->empty()) {
        for (const char *n : {"ParamTipoCertificadoValue", "ParamCertPfxValue", "ParamCertPemValue",
                              "ParamCertNoKeysPemValue", "ParamServerKeyValue"})
            p->Add(QString::fromLatin1(n), kNE);
        return r;
    }
    // One reference time serves both the query and the choice, so the two cannot disagree when a
    // certificate expires in between.
    const int i = TCertificadoDigitalManager::Escolher(*m_certificados, ref);
    // Rows exist but none was chosen: the list is kept and the index stays at -1, which makes a
    // later save rewrite the last row.
    if (i < 0)
        return r;
    r->SetTipoResposta(TTipoResposta::trSucesso);
    FRecNoCertificado = i;
    const TCertificadoUsuario &c = *m_certificados->at(static_cast<size_t>(i));
    // Stored kinds are normalised before being shown: " a1 " gives "A1", and a blank one gives
    // "NE".
    const QString tipo = c.FCert_Tipo.trimmed().toUpper();
    p->Add(QStringLiteral("ParamTipoCertificadoValue"), tipo.isEmpty() ? kNE : tipo);
    p->Add(QStringLiteral("ParamCertPfxValue"), Presenca(c.FCert_Arquivo));
    p->Add(QStringLiteral("ParamCertPemValue"), Presenca(c.FCert_CertPem));
    p->Add(QStringLiteral("ParamCertNoKeysPemValue"), Presenca(c.FCert_CertNoKeysPem));
    p->Add(QStringLiteral("ParamServerKeyValue"), Presenca(c.FCert_ServerKey));
    return r;
}

std::shared_ptr<IRespostaMetodo>
TDMConfiguracaoCertificadoDigital::ValidarCampos(int TipoCertificado, int TipoGeracao, bool DetectarOpenSSL) {
    auto r = NovaRespostaMetodo();
    // Kinds other than 0 have no file or password to check, so the answer goes back as it was
    // created.
    if (TipoCertificado != 0)
        return r;
    auto p = Parametros();
    int n = 0;
    // The checks do not stop at the first failure. They share the counter n, so that the messages
    // are numbered in one sequence.
    auto falha = [&](const QString &texto) { r->Erro(ProximaLegenda(n, texto)); };
    const QString pfx = p->AsString(QStringLiteral("ParamCertificadoPfx"));
    if (pfx.trimmed().isEmpty())
        falha(QStringLiteral("Arquivo PFX do certificado não pode ser vazio."));
    else if (!Arquivo(pfx))
        falha(QStringLiteral(
            "Não foi possível localizar o arquivo PFX informado. Verifique se o arquivo existe e "
            "as permissões de acesso."));
    // Trimming serves the test only: a password made of spaces is refused, but one with spaces at
    // its ends is later used unchanged.
    if (p->AsString(QStringLiteral("ParamSenhaCertificado")).trimmed().isEmpty())
        falha(QStringLiteral("Senha do certificado não pode ser vazia."));
    // Kind of generation 0 asks for the OpenSSL folder, any other for the three PEM files.
    // DetectarOpenSSL changes only the wording for an empty folder; no detection happens here.
    if (TipoGeracao == 0) {
        const QString pasta = p->AsString(QStringLiteral("ParamInstalacaoOpenSSL"));
        if (pasta.trimmed().isEmpty())
            falha(DetectarOpenSSL
                      ? QStringLiteral("Não foi possível localizar a instalação do OpenSSL. Por favor "
                                       "informe manualmente.")
                      : QStringLiteral("Instalação do OpenSLL não pode ser vazia."));
        else if (!QFileInfo(pasta).isDir())
            falha(QStringLiteral(
                "Não foi possível localizar o diretório de instalação do OpenSSL. Verifique se o "
                "diretório existe e as permissões de acesso."));
    } else {
        const struct {
            const char *param, *vazio, *nome;
        } pems[] = {{"ParamArquivoCertPem", "Arquivo \"cert.pem\" não pde ser vazio.", "cert.pem"},
                    {"ParamArquivoCertNoKeysPem", "Arquivo \"cert_nokeys.pem\" não pde ser vazio.",
                     "cert_nokeys.pem"},
                    {"ParamArquivoServerKey", "Arquivo \"server.key\" não pode ser vazio.", "server.key"}};
        // The messages for an empty field hold accented letters and are read as UTF-8; the
        // parameter and file names are plain ASCII.
        for (const auto &e : pems) {
            const QString v = p->AsString(QString::fromLatin1(e.param));
            if (v.trimmed().isEmpty())
                falha(QString::fromUtf8(e.vazio));
            else if (!Arquivo(v))
                falha(QStringLiteral(
                          "Não foi possível localizar o arquivo \"%1\" informado. Verifique se o arquivo "
                          "existe e as permissões de acesso.")
                          .arg(QString::fromLatin1(e.nome)));
        }
    }
    return r;
}

QString TDMConfiguracaoCertificadoDigital::GetInstalacaoOpenSSL() {
    QList<TMSProgramReg> programas;
    TMSWindows::GetAllPrograms(programas);
    for (const TMSProgramReg &p : programas) {
        const QString local = p.FInstallLocation.trimmed();
        // The comparison ignores case but is tied to the start of the name: "OpenSSL Light"
        // matches, "My OpenSSL" does not. An entry whose folder is gone is passed over and the
        // search goes on.
        if (p.FDisplayName.toLower().startsWith(QLatin1String("openssl")) && !local.isEmpty() &&
            QFileInfo(local).isDir())
            return local;
    }
    return {};
}

std::shared_ptr<IRespostaMetodo> TDMConfiguracaoCertificadoDigital::SalvarConfiguracao() {
    IProgressoHandler &prog = Progresso();
    auto p = Parametros();
    // Confirming is switched off while the work runs, so every return below has to switch it on
    // again.
    prog.AtivarConfirmar(false);
    prog.SetStatus(QStringLiteral("Efetuando as validações dos campos..."));
    const int tipo = p->AsInteger(QStringLiteral("ParamTipoCertificado"));
    const int geracao = p->AsInteger(QStringLiteral("ParamTipoGeracaoArquivos"));
    auto validacao =
        ValidarCampos(tipo, geracao, p->AsBoolean(QStringLiteral("ParamDetectarInstalacaoOpenSSL")));
    // The validation answer is returned as it is, not through falha, so that its numbered messages
    // reach the caller.
    if (!validacao->Sucesso()) {
        prog.AtivarConfirmar(true);
        return validacao;
    }
    prog.SetLog(QStringLiteral("Campos validados com sucesso"));
    prog.SetLog(QString());

    // Common exit for failures: it builds the failed answer, logs the message, switches confirming
    // on again and sets the status. Callers return its result at once.
    auto falha = [&](const QString &mensagem) {
        auto r = NovaRespostaMetodo();
        r->Erro(mensagem);
        prog.SetLog(mensagem);
        prog.AtivarConfirmar(true);
        prog.SetStatus(QStringLiteral("Falha ao configurar o certificado"));
        return r;
    };

    // With three rows and no chosen index, the last one, index 2, is taken. The pointer looks into
    // m_certificados, so the list must not be reloaded before the write below.
    const bool temLinhas = m_certificados && !m_certificados->empty();
    // Without a row chosen at loading the last listed row is the one rewritten.
    const TCertificadoUsuario *atual =
        !temLinhas ? nullptr
                   : m_certificados
                         ->at(FRecNoCertificado >= 0 ? static_cast<size_t>(FRecNoCertificado)
                                                     : m_certificados->size() - 1)
                         .get();
    TCertificadoUsuario novo;
    novo.FCodUsu = p->AsString(QStringLiteral("ParamCodigoUsuario"));
    try {
        if (tipo != 0) {
            novo.FCert_Tipo = QStringLiteral("A3");
            // An A3 entry has no file to take a thumbprint from, so its identifier is the time in
            // digits: 5 March 2024 at 14:07:09.123 gives "05032024140709123".
            novo.FCert_Id = Agora().toString(QStringLiteral("ddMMyyyyHHmmsszzz"));
            const QString n = QStringLiteral("N");
            novo.FCert_Assinar = novo.FEmpenho = novo.FLiquidacao = novo.FOrdemPg = novo.FCancelaDocs = n;
        } else {
            novo.FCert_Tipo = QStringLiteral("A1");
            const QString caminhoPfx = p->AsString(QStringLiteral("ParamCertificadoPfx"));
            QString senha = p->AsString(QStringLiteral("ParamSenhaCertificado"));
            TConverteCertificadoDigital conv(caminhoPfx, senha);
            // A file that does not open is not refused here, since LerDados would raise its own
            // message. The first conversion, or the Valido test of the import branch, reports it
            // further down.
            if (conv.Valido()) {
                const TDadosCertificado d = conv.LerDados();
                novo.FCert_Id = d.Thumbprint;
                novo.FCert_Certificadora = d.Certificadora;
                // A time of exactly midnight is left out: "31/12/2025", but "31/12/2025 23:59:59".
                // An invalid date gives an empty text.
                novo.FCert_Vencimento = d.Vencimento.time() == QTime(0, 0)
                                            ? d.Vencimento.toString(QStringLiteral("dd/MM/yyyy"))
                                            : d.Vencimento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
                novo.FCert_Serial = d.Serial;
                novo.FCert_RazaoSocial = d.RazaoSocial;
                novo.FCert_CNPJ = d.CNPJ;
                novo.FCert_Senha = m_segredos.Cifrar(senha);
            }
            // From here on the password is not needed as text: conv took its own UTF-8 copy and
            // novo holds the enciphered form, so this line must stay after both.
            senha.fill(QChar(0));
            // The signing and release settings belong to the user's row, not to the certificate
            // file, so a new file inherits them. Without a previous row the five flags start as
            // "N".
            if (atual) {
                novo.FCert_Assinar = atual->FCert_Assinar;
                novo.FEmpenho = atual->FEmpenho;
                novo.FLiquidacao = atual->FLiquidacao;
                novo.FOrdemPg = atual->FOrdemPg;
                novo.FCancelaDocs = atual->FCancelaDocs;
                novo.FLibTotEmpenho = atual->FLibTotEmpenho;
                novo.FLibTotLiquida = atual->FLibTotLiquida;
                novo.FLibTotOrdPag = atual->FLibTotOrdPag;
            } else {
                const QString n = QStringLiteral("N");
                novo.FCert_Assinar = novo.FEmpenho = novo.FLiquidacao = novo.FOrdemPg = novo.FCancelaDocs = n;
            }
            // Reads the file once more for the row itself. Unlike the constructor of conv, Ler
            // raises when the file cannot be read, which ends the save through the catch below.
            novo.FCert_Arquivo = Ler(caminhoPfx);

            if (geracao == 0) {
                prog.SetStatus(QStringLiteral("Iniciando conversão do certificado..."));
                // Each answer is checked at once: a wrong password stops at the first conversion.
                const struct {
                    const char *nome;
                    bool (TConverteCertificadoDigital::*converter)();
                    const char *fim;
                } passos[] = {{"CertPem", &TConverteCertificadoDigital::ToCertPem,
                               "PFX convertido para CertPem com sucesso"},
                              {"KeyPem", &TConverteCertificadoDigital::ToKeyPem,
                               "PFX convertido para KeyPem com sucesso"},
                              {"CertNoKeysPem", &TConverteCertificadoDigital::ToCertNoKeysPem,
                               "PFX convertido para CertNoKeysPem com sucesso"},
                              {"ServerKey", &TConverteCertificadoDigital::ToServerKey,
                               "PFX convertido para ServerKey com sucesso!"}};
                // The order of the table matters: ToServerKey decrypts what ToKeyPem left in conv,
                // so KeyPem has to come before ServerKey.
                for (const auto &passo : passos) {
                    const QString nome = QString::fromLatin1(passo.nome);
                    prog.SetLog(QStringLiteral("Convertendo PFX para ") + nome);
                    if (!(conv.*passo.converter)()) {
                        // The outputs of the earlier steps may already hold the key, so they are
                        // wiped before leaving.
                        conv.ExluirArquivosGerados();
                        // The key PEM only feeds the server key: its failure is told as the imported text's.
                        return falha((nome == QLatin1String("KeyPem") ? QStringLiteral("ServerKey") : nome) +
                                     QStringLiteral(" não foi encontrado."));
                    }
                    prog.SetLog(QString::fromLatin1(passo.fim));
                    prog.SetLog(QString());
                }
                prog.SetStatus(QStringLiteral("Importanto arquivos gerados"));
                // KeyPem is absent because the row has no field for it here; it was needed only to
                // produce ServerKey. The values are taken when the table is built, so the wipe of
                // conv must come after it.
                const struct {
                    const char *nome;
                    QByteArray TCertificadoUsuario::*campo;
                    QByteArray valor;
                } importados[] = {
                    {"CertPem", &TCertificadoUsuario::FCert_CertPem, conv.CertPem()},
                    {"CertNoKeysPem", &TCertificadoUsuario::FCert_CertNoKeysPem, conv.CertNoKeysPem()},
                    {"ServerKey", &TCertificadoUsuario::FCert_ServerKey, conv.ServerKey()}};
                for (const auto &imp : importados) {
                    const QString nome = QString::fromLatin1(imp.nome);
                    prog.SetLog(QStringLiteral("Importando ") + nome);
                    novo.*imp.campo = imp.valor;
                    prog.SetLog(nome + QStringLiteral(" importado com sucesso"));
                    prog.SetLog(QString());
                }
                conv.ExluirArquivosGerados();
            } else {
                // No conversion runs in this branch, so nothing else would notice a wrong password
                // or a damaged PFX.
                if (!conv.Valido())
                    return falha(conv.MensagemErro());
                prog.SetStatus(QStringLiteral("Importanto arquivos PEMs"));
                const struct {
                    const char *nome, *param;
                    QByteArray TCertificadoUsuario::*campo;
                } pems[] = {
                    {"CertPem", "ParamArquivoCertPem", &TCertificadoUsuario::FCert_CertPem},
                    {"CertNoKeysPem", "ParamArquivoCertNoKeysPem", &TCertificadoUsuario::FCert_CertNoKeysPem},
                    {"ServerKey", "ParamArquivoServerKey", &TCertificadoUsuario::FCert_ServerKey}};
                for (const auto &e : pems) {
                    const QString nome = QString::fromLatin1(e.nome);
                    prog.SetLog(QStringLiteral("Importando ") + nome);
                    // A PEM file that cannot be read raises, which abandons the whole row,
                    // including the texts already imported.
                    novo.*e.campo = Ler(p->AsString(QString::fromLatin1(e.param)));
                    prog.SetLog(nome + QStringLiteral(" importado com sucesso"));
                    prog.SetLog(QString());
                }
            }
            // The texts that hold the private key are enciphered at rest.
            for (QByteArray TCertificadoUsuario::*campo :
                 {&TCertificadoUsuario::FCert_CertPem, &TCertificadoUsuario::FCert_ServerKey}) {
                QByteArray &texto = novo.*campo;
                // An empty text stays empty instead of becoming the cipher of nothing; Presenca
                // relies on that to answer "NE" at the next loading.
                if (texto.isEmpty())
                    continue;
                // PEM is ASCII, so passing through QString loses nothing. The enciphered copy must
                // be made before Zerar empties the source.
                const QByteArray cifrado = m_segredos.Cifrar(QString::fromUtf8(texto)).toLatin1();
                Zerar(texto);
                texto = cifrado;
            }
        }
    } catch (const EZuvError &e) {
        // Errors raised while reading the files or the certificate end here, before the repository
        // has been asked to write.
        return falha(e.Message());
    }

    prog.SetStatus(QStringLiteral("Iniciando gravação do certificado"));
    std::shared_ptr<IRespostaMetodo> resposta;
    // The row is located by its old user, kind and identifier, because novo may carry other ones,
    // for instance when a new file changes the thumbprint.
    if (atual)
        Repositorio()->AtualizarCertificado(atual->FCodUsu, atual->FCert_Tipo, atual->FCert_Id, novo,
                                            resposta);
    else
        Repositorio()->InserirCertificado(novo, resposta);
    prog.AtivarConfirmar(true);
    // The repository answers through the reference argument; a null answer counts as a failure
    // too.
    if (!resposta || !resposta->Sucesso()) {
        // The status follows the result: a failed write is never reported as done.
        prog.SetStatus(QStringLiteral("Falha na gravação do certificado"));
        prog.SetLog(resposta ? resposta->GetMensagem() : QString());
        prog.SetLog(QString());
        // Without an answer from the repository, falha builds one, so the caller does not get
        // null. It also logs its message and replaces the status set above.
        return resposta ? resposta : falha(QStringLiteral("Falha ao gravar o registro."));
    }
    prog.SetStatus(QStringLiteral("Configuração do certificado finalizada com sucesso"));
    prog.SetLog(QStringLiteral("Configuração do certificado finalizada com sucesso"));
    prog.SetLog(QString());
    // Only success releases the handler; after a failure it stays set, so that another attempt
    // reports to the same place. prog may refer to this object, so it must not be used after this
    // line.
    FProgresso.reset();
    return resposta;
}
