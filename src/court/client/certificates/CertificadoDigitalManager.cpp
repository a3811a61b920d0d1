/*
 * Finds the certificate a court session works with, tells whether a user has a usable one, and
 * signs a send's homologation PDF with it. GetCertificadoUsuario picks the loader by whether there
 * is a user: three PEM files from a folder without one, the repository's list with one. Either
 * loader leaves its result in m_certificado, which later calls reuse until
 * ConfigurarCertificadoDigital empties it. AssinarPDFEHomologarEnvio takes that record through
 * download, signing and upload, using a working folder that RemoverArquivosHomologacao clears of
 * leftovers.
 */
#include "court/client/certificates/CertificadoDigitalManager.h"

#include "court/client/certificates/VantrelConfig.h"
#include "court/client/session/DMColarePrincipal.h"
#include "court/client/transport/ColareTransmissor.h"
#include "court/client/transport/RestCliente.h"
#include "foundation/core/Dialogs.h"
#include "foundation/utils/StringUtils.h"
#include "model/DMConexoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

// The folder constructor passes true and the user constructor false, so their two messages differ
// only by the trailing space.
QString MensagemParametros(bool comBranco) {
    return QStringLiteral("Parâmetros inválidos para criação do \"TCertificadoDigitalManager\".") +
           (comBranco ? QStringLiteral(" ") : QString());
}

// Blanks around the type and its case don't matter: " a3 " counts. A blank or different type is
// not A3, so the callers go on to judge that record by its expiry.
bool TipoA3(const TCertificadoUsuario &c) {
    return c.FCert_Tipo.trimmed().compare(QLatin1String("A3"), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace {
// While the signing utility runs, its process group is named here (see TAssinadorConfig).
const QString kArquivoAssinador = QStringLiteral("assinador-em-uso.pid");
} // namespace

// `pastaUsuario` must end with a slash, since the subfolder's name is appended directly. The
// pattern homologacao_envio_*.pdf takes in both the downloaded PDF and its "_assinado"
// counterpart.
void TCertificadoDigitalManager::RemoverArquivosHomologacao(const QString &pastaUsuario) {
    QDir pasta(pastaUsuario + QStringLiteral("HOMOLOGAR/"));
    if (!pasta.exists())
        return;
    // A utility left running by a program that was killed goes first, then what it worked on.
    TVantrelConfigSingleton::EncerrarDeixado(pasta.filePath(kArquivoAssinador));
    const QStringList nomes = pasta.entryList(
        {QString::fromLatin1(kPrefixoPfxHomologacao) + QStringLiteral("*.pfx"), QStringLiteral("arquivoCertificado.pfx"),
         QStringLiteral("homologacao_envio_*.pdf")},
        QDir::Files | QDir::Hidden);
    for (const QString &n : nomes)
        pasta.remove(n);
}

namespace {

// Removes the files of one homologation on every path out.
class TArquivosTemporarios {
public:
    explicit TArquivosTemporarios(QStringList arquivos) : m_arquivos(std::move(arquivos)) {}
    // Runs during an exception too. Either file may never have been created, so a missing one is
    // skipped, and a failed removal is not reported.
    ~TArquivosTemporarios() {
        for (const QString &a : m_arquivos)
            if (QFileInfo::exists(a))
                QFile::remove(a);
    }

private:
    QStringList m_arquivos;
};

// Replaces whatever the path held and raises EZuvError when the file can't be opened or its bytes
// don't all arrive.
void Gravar(const QString &caminho, const QByteArray &dados) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EZuvError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(caminho));
    // Narrowed to the owner before the first byte of the PDF is written.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // what the buffer still holds reaches the disk here: a full disk must not leave a cut file to sign
    if (f.write(dados) != dados.size() || !f.flush() || f.size() != dados.size())
        throw EZuvError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(caminho));
}

// Turns an HTML reply into text for an error message. The line breaks must be replaced before the
// tags are stripped, or they would vanish with them: "Erro<br>Tente <b>de novo</b>" becomes
// "Erro", a new line, "Tente de novo". Only the exact "<br>" gives a new line; other spellings are
// dropped like any tag.
QString SemHtml(QString s) {
    static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
    s.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    return s.remove(marca).trimmed();
}

} // namespace

// With a record given, the loaders return at once and neither the folder nor the repository is
// read. With both arguments null there is no folder either, and GetCertificadoUsuario raises.
TCertificadoDigitalManager::TCertificadoDigitalManager(std::unique_ptr<TCertificadoUsuario> certificado,
                                                       std::shared_ptr<IUsuario> usuario)
    : m_usuario(std::move(usuario)), m_certificado(std::move(certificado)) {}

TCertificadoDigitalManager::TCertificadoDigitalManager(const QString &DiretorioArquivosCertificadoKestrova) {
    const QString d = DiretorioArquivosCertificadoKestrova.trimmed();
    if (d.isEmpty())
        throw EArgumentException(MensagemParametros(true));
    // The PEM file names are appended directly to the folder, so it is kept with a closing slash:
    // "/dados/cert" becomes "/dados/cert/".
    m_diretorio = d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/');
}

TCertificadoDigitalManager::TCertificadoDigitalManager(
    std::shared_ptr<IUsuario> UsuarioAssociado, std::shared_ptr<ICertificadoUsuarioRepositorio> repositorio,
    std::function<QDateTime()> agora)
    : m_usuario(std::move(UsuarioAssociado)), m_repositorio(std::move(repositorio)),
      m_agora(std::move(agora)) {
    // The member is tested, not the parameter, which the initializer list has already moved from.
    if (!m_usuario)
        throw EArgumentException(MensagemParametros(false));
}

// The pointer refers to the record inside the manager: it stops being valid when
// ConfigurarCertificadoDigital empties the record or the manager is destroyed, so don't keep it
// across either.
const TCertificadoUsuario *TCertificadoDigitalManager::GetCertificadoUsuario() const {
    if (!m_usuario) {
        if (!m_certificado && m_diretorio.trimmed().isEmpty())
            throw EArgumentException(QStringLiteral("Caminho do Certificado Kestrova não foi definido."));
        CarregarCertificadoKestrova();
    } else {
        CarregarCertificadoCadastrado();
    }
    return m_certificado.get();
}

void TCertificadoDigitalManager::CarregarCertificadoKestrova() const {
    if (m_certificado)
        return;
    m_certificado = std::make_unique<TCertificadoUsuario>();
    m_certificado->FCert_Tipo = QStringLiteral("A1");
    // Pairs each PEM field of the record with its file in the folder; the loop below reads them
    // through the member pointer, so another file needs only another entry here.
    const struct {
        QByteArray TCertificadoUsuario::*campo;
        const char *arquivo;
    } arquivos[] = {{&TCertificadoUsuario::FCert_CertPem, "cert.pem"},
                    {&TCertificadoUsuario::FCert_CertNoKeysPem, "cert_nokeys.pem"},
                    {&TCertificadoUsuario::FCert_ServerKey, "server.key"}};
    for (const auto &a : arquivos) {
        QByteArray &destino = (*m_certificado).*a.campo;
        if (!destino.isEmpty())
            continue;
        QFile f(m_diretorio + QString::fromLatin1(a.arquivo));
        if (!f.open(QIODevice::ReadOnly))
            throw EZuvError(QStringLiteral("Não foi possível ler o arquivo \"%1\" do Certificado Kestrova.")
                                .arg(f.fileName()));
        destino = f.readAll();
    }
}

// Needs a user, whose login selects the records. The list comes back through an out parameter and
// can still be null, which both callers test before using it.
std::unique_ptr<TListaCertificadosUsuario>
TCertificadoDigitalManager::Listar(const QDateTime &referencia) const {
    auto repo = m_repositorio ? m_repositorio : TQUVARepositorioFactory::CertificadoUsuarioRepositorio();
    std::unique_ptr<TListaCertificadosUsuario> lista;
    repo->ListarCertificados(m_usuario->Login(), lista, Referencia(referencia));
    return lista;
}

void TCertificadoDigitalManager::CarregarCertificadoCadastrado() const {
    if (m_certificado || !m_usuario)
        return;
    // One reading of the clock serves both the query and the choice, so a certificate expiring
    // between the two isn't judged by different moments.
    const QDateTime ref = Agora();
    const auto lista = Listar(ref);
    if (!lista)
        return;
    const int i = Escolher(*lista, ref);
    // Copies the chosen record, because the list is freed on return. When nothing qualifies
    // m_certificado stays null, and the next request queries the repository again.
    if (i >= 0)
        m_certificado = std::make_unique<TCertificadoUsuario>(*lista->at(static_cast<size_t>(i)));
}

// Example: at 14:30:15.400 the moment is cut to 14:30:15.000, so an expiry of 14:30:15 on that day
// is still valid and one of 14:30:14 is not. Without the cut, the first would already fail by 400
// ms. An expiry given as a date alone is compared by day and holds until midnight.
bool TCertificadoDigitalManager::VencimentoValido(const QString &vencimento, const QDateTime &referencia) {
    if (TStringUtils::IsTimestamp(vencimento)) {
        const QDateTime v = QDateTime::fromString(vencimento, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        // The moment counts to the second, as the repository's filter reads it.
        const QDateTime momento = referencia.addMSecs(-referencia.time().msec());
        return v.isValid() && v >= momento;
    }
    if (TStringUtils::IsDate(vencimento)) {
        const QDate v = QDate::fromString(vencimento, QStringLiteral("dd/MM/yyyy"));
        return v.isValid() && v >= referencia.date();
    }
    return false;
}

// An A3 is taken without looking at its expiry. The list's order decides, not the type or the
// longest validity: for an expired A1, an A3 and a valid A1, in that order, the result is 1.
int TCertificadoDigitalManager::Escolher(const TListaCertificadosUsuario &lista,
                                         const QDateTime &referencia) {
    for (size_t i = 0; i < lista.size(); ++i)
        if (TipoA3(*lista[i]) || VencimentoValido(lista[i]->FCert_Vencimento, referencia))
            return static_cast<int>(i);
    return -1;
}

// Queries the repository on each call for a user and neither reads nor fills m_certificado. It
// asks more of an A1 than Escolher does: one that is in date but has an empty server key is chosen
// there, yet doesn't count here.
bool TCertificadoDigitalManager::UsuarioPossuiCertificadoCadastrado() const {
    if (!m_usuario)
        return true;
    const QDateTime ref = Agora();
    const auto lista = Listar(ref);
    if (!lista)
        return false;
    for (const auto &c : *lista) {
        if (TipoA3(*c))
            return true;
        if (VencimentoValido(c->FCert_Vencimento, ref) && !c->FCert_Arquivo.isEmpty() &&
            !c->FCert_CertPem.isEmpty() && !c->FCert_CertNoKeysPem.isEmpty() && !c->FCert_ServerKey.isEmpty())
            return true;
    }
    return false;
}

bool TCertificadoDigitalManager::ConfigurarCertificadoDigital(bool MostrarAvisoNoFechar) {
    // Tested first because the shared certificate goes with a null m_usuario, which the call to
    // the configurator below dereferences.
    if (IsCertificadoKestrova()) {
        TDialogsFactory::Error(QStringLiteral(
            "Você está utilizando o Certificado Kestrova.\r\n\r\nPara configurar um certificado, é "
            "necessário "
            "selecionar o certificado de um usuário através do perfil do usuário (Canto superior direito)."));
        return false;
    }
    if (!m_configurador)
        return false;
    if (!m_configurador(m_usuario->Codigo(), m_usuario->Login(), MostrarAvisoNoFechar))
        return false;
    // The loader returns early while a record is held, so without this the previous certificate
    // would stay in use after a new one was saved. A cancelled configuration returns above and
    // keeps the record.
    m_certificado.reset();
    return true;
}

void TCertificadoDigitalManager::RegistrarUsoPorRepresentante(TFDConnection *conexao,
                                                              const IUsuario &representante,
                                                              const IUsuario &dono) {
    // The caller's connection comes first; the shared one is used only when none is given, and
    // DMConexoes itself may be null.
    TFDConnection *c = conexao ? conexao : (DMConexoes ? DMConexoes->ConexaoQUVA() : nullptr);
    if (!c)
        throw EZuvError(QStringLiteral("Sem conexão para registrar o uso do certificado."));
    // Login and text travel as bound parameters, so an apostrophe in a name can't break the
    // statement. The four values go into the text in a single arg call, so a "%3" inside a name is
    // not taken for a placeholder.
    c->ExecSQL(
        QStringLiteral("EXECUTE PROCEDURE ADDLOG(:USUARIO, 'DG_SENHA_ASSINATURA', 'USO CERTIFICADO', :LOG)"),
        QVariantMap{{QStringLiteral("USUARIO"), representante.Login()},
                    {QStringLiteral("LOG"),
                     QStringLiteral("Representante %1 (%2) usa o certificado digital do usuário %3 (%4) "
                                    "no Colare.")
                         .arg(representante.Nome(), representante.Login(), dono.Nome(), dono.Login())}});
}

// The order matters: routes, folder and certificate are settled before the first request, and the
// PUT is reached only once a signed file exists. Each failure raises, so a normal return means the
// court answered 200.
void TCertificadoDigitalManager::AssinarPDFEHomologarEnvio(const QString &SPC, const QString &SLP,
                                                           const QString &reciboEnvio, const QString &mesRef,
                                                           const QString &anoRef, const QString &colareID) {
    TDMColarePrincipal *sessao = DMColarePrincipal;
    if (!sessao)
        throw EZuvError(QStringLiteral("A sessão do Colare não está aberta."));
    const QString base = sessao->Rotas().GetBaseURLEnvio(sessao->Ambiente());
    // Both go into a path: checked before anything is written.
    const QString recursoPdf = TColareRotas::GetRecursoPDFParaHomologacao(reciboEnvio);
    const QString recursoHomologar =
        TColareRotas::GetRecursoRecepcaoHomologar(SPC, SLP, mesRef, anoRef, colareID);

    const QString pasta = sessao->ConfiguracaoUsuario()->GetPastaUsuario() + QStringLiteral("HOMOLOGAR/");
    if (!QDir().mkpath(pasta))
        throw EZuvError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(pasta));
    // The owner needs the execute right as well, to enter the folder.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // For colareID 123 the files are homologacao_envio_123.pdf and
    // homologacao_envio_123_assinado.pdf. The names are the same each time the send is
    // homologated, hence the removal of earlier ones below.
    const QString pdf = pasta + QStringLiteral("homologacao_envio_%1.pdf").arg(colareID);
    const QString assinado = pasta + QStringLiteral("homologacao_envio_%1_assinado.pdf").arg(colareID);
    // Declared before either file exists, so that any later exception finds it in place. It must
    // stay a named variable: a temporary would be destroyed at the end of this statement, before
    // there was anything to remove.
    const TArquivosTemporarios limpeza({pdf, assinado});
    // The signed file tells that the signing went through: one of the same send left from before (its
    // files not removed, another session's) would go to the court as this signing's.
    for (const QString &deixado : {pdf, assinado})
        if (QFileInfo::exists(deixado) && !QFile::remove(deixado))
            throw EZuvError(QStringLiteral("Não foi possível remover o arquivo \"%1\", deixado por uma "
                                           "homologação anterior do mesmo envio.")
                                .arg(QDir::toNativeSeparators(deixado)));

    const TCertificadoUsuario *cert = GetCertificadoUsuario();
    if (!cert)
        throw EZuvError(
            QStringLiteral("Nenhum certificado digital válido está configurado para a homologação."));

    THttpPedido get;
    get.Url = base + recursoPdf;
    get.CABundle = sessao->Rotas().CABundle();
    get.LimiteResposta = sessao->Rotas().Configuracao().LimitePdf();
    get.VelocidadeMinima = sessao->Rotas().Configuracao().VelocidadeMinima();
    get.TempoSemDadosSeg = sessao->Rotas().Configuracao().TempoVelocidadeMinima();
    // The request goes out with the session's certificate; `cert` serves the signing further down.
    get.Certificado = sessao->CertificadoCliente();
    const THttpResposta r = TTransporteHttp::Executar(get);
    // Any 2xx passes here, unlike the PUT at the end, which accepts 200 alone. A 204 without
    // content is stopped by the next test.
    if (r.StatusCode < 200 || r.StatusCode > 299)
        throw EColareHTTPProtocolo(r.StatusCode, r.StatusText,
                                   TTransporteHttp::Decodificar(r.Conteudo, r.ContentType));
    if (r.Conteudo.isEmpty())
        throw EZuvError(
            QStringLiteral("O Colare não devolveu o PDF de homologação do recibo \"%1\".").arg(reciboEnvio));
    // A PDF opens with its mark within its first KiB; anything else (the court's message, a page of
    // its front end) is neither signed nor sent back as the homologation.
    if (!r.Conteudo.left(1024).contains("%PDF-")) {
        // Tags are stripped before the cut to 500 characters, so the limit applies to readable
        // text and can't leave half a tag.
        const QString texto = SemHtml(TTransporteHttp::Decodificar(r.Conteudo, r.ContentType)).left(500);
        throw EZuvError(QStringLiteral("O Colare respondeu ao pedido do PDF de homologação do recibo \"%1\" com "
                                       "um conteúdo que não é um PDF; o envio não foi homologado.")
                            .arg(reciboEnvio) +
                        (texto.isEmpty() ? QString() : QStringLiteral("\nResposta: ") + texto));
    }
    Gravar(pdf, r.Conteudo);

    // A record can get this far without PFX bytes: CarregarCertificadoKestrova fills only the PEM
    // fields, and Escolher accepts a record without looking at them.
    if (cert->FCert_Arquivo.isEmpty())
        throw EZuvError(QStringLiteral("O certificado em uso não tem o arquivo PFX: a homologação exige um "
                                       "certificado A1 configurado."));
    // The certificate file for the utility: created for the owner alone (0600) under a name of its
    // own, removed on every path out; what a crash leaves is removed when a session starts or ends.
    QTemporaryFile arquivoPfx(pasta + QString::fromLatin1(kPrefixoPfxHomologacao) + QStringLiteral("XXXXXX.pfx"));
    // The utility reads the file by its name while it is still open here, so the bytes must be
    // flushed out of this object's buffer first.
    if (!arquivoPfx.open() || arquivoPfx.write(cert->FCert_Arquivo) != cert->FCert_Arquivo.size() ||
        !arquivoPfx.flush())
        throw EZuvError(QStringLiteral("Não foi possível gravar o arquivo temporário do certificado em \"%1\".")
                            .arg(pasta));
    // The real name is known only after open, which replaces the XXXXXX. The file lasts as long as
    // arquivoPfx, hence until the method ends.
    const QString pfx = arquivoPfx.fileName();

    QString senha;
    try {
        // An empty stored password is passed on as empty, without trying to decipher it.
        senha = cert->FCert_Senha.isEmpty() ? QString() : sessao->Segredos().Decifrar(cert->FCert_Senha);
    } catch (const EZuvError &e) {
        throw EZuvError(e.Message());
    }
    const TColareConfiguracao &cfg = sessao->Configuracao();
    TVantrelConfigSingleton &assinador = TVantrelConfigSingleton::GetInstance();
    // Must come before AssinarPDF. The last value is the same path RemoverArquivosHomologacao
    // hands to EncerrarDeixado, so the two must keep using the same folder and file name.
    assinador.Configurar(
        {cfg.AssinadorCaminho, cfg.AssinadorSha256, cfg.AssinadorTempoLimiteSeg, cfg.AssinadorChave,
         pasta + kArquivoAssinador});
    QString mensagem;
    try {
        mensagem = assinador.AssinarPDF(pdf, assinado, pfx, senha,
                                        QStringLiteral("Arquivo asssinado digitalmente - Location: BR"));
    } catch (...) {
        // Both ways out of the signing clear the password: here before the exception goes on,
        // below after a normal return.
        senha.fill(QChar(0));
        throw;
    }
    senha.fill(QChar(0));
    // Success takes both signs: the signed file is there and the utility returned no message.
    // Since any earlier signed file was removed at the start, its presence can be credited to this
    // signing.
    if (!QFileInfo::exists(assinado) || !mensagem.trimmed().isEmpty())
        throw EZuvError(
            QStringLiteral("O PDF de homologação não foi assinado.") +
            (mensagem.trimmed().isEmpty() ? QString() : QStringLiteral("\n") + SemHtml(mensagem)));

    TRESTClient cliente;
    TRESTRequest pedido;
    TRESTResponse resposta;
    TColareUtils::ConfigurarRequest(cliente, pedido, resposta);
    cliente.BaseURL = base + recursoHomologar;
    pedido.Method = TRESTRequestMethod::rmPUT;
    // The signed file is still on disk when Execute sends it, as `limpeza` removes it only when
    // the method ends.
    pedido.AddFile(QStringLiteral("arquivo"), assinado, QStringLiteral("multipart/form-data"));
    pedido.Execute();
    if (resposta.StatusCode != 200)
        throw EColareHTTPProtocolo(resposta.StatusCode, resposta.StatusText, resposta.Content());
}
