/*
 * Builds one log row for a file or a data record sent to the court and inserts it through the
 * repository of its table. The overloads that take user and representation objects reduce them to
 * plain values and call the overloads that take those values, where the row is built. There a
 * shared template fills the columns both tables have, and the method then sets those of its own
 * table. Connection, clock and client database come from the log object, which these calls read
 * and do not change.
 */
#include "court/client/session/ColareLog.h"

#include "foundation/utils/Utils.h"
#include "model/Repositorios.h"
#include "platform/Ansi.h"

namespace {

// Who sent is told, not a key: a user's name of the users' register (up to 60 characters) and the
// court's representation texts are kept as far as the log's columns hold them, so that the row of a
// send the court took is never refused for them. The same holds for their characters: the court's
// texts (and the reason the user typed, already sent) may hold characters that the database's code
// page has not; these are kept as '?'.
constexpr int kLarguraUsuarioNome = 40;
constexpr int kLarguraUsuarioLogin = 30;
// The limit holds for the representation's name and for its unit separately, not for the two
// together.
constexpr int kLarguraRepresentacao = 150;

// The two row types need no common base: it is enough that they have fields of these names, and a
// field renamed in one of them stops the build here. The period goes in as four ints side by side
// (spc, slp, mes, ano), so the compiler does not notice two of them swapped.
template <class TModelo>
void PreencherComum(TModelo &m, std::uint8_t ambiente, const QString &origem, const QString &idOrigem,
                    int spc, int slp, int mes, int ano, const QDateTime &data, const QString &usuarioNome,
                    const QString &usuarioLogin, int reprId, const QString &reprNome,
                    const QString &reprUnidade, const QString &tipoRetorno, const QString &retorno) {
    // No ID is known before the insert, which is what gives the row its own.
    m.Id = 0;
    m.CodigoAmbienteEnvio = ambiente;
    m.Origem = origem;
    m.IdOrigem = idOrigem;
    m.DataEnvio = data;
    m.CodigoSiglaPrestacaoContas = spc;
    m.CodigoSiglaLayout = slp;
    m.Mes = mes;
    m.Ano = ano;
    // The characters are replaced first and the text cut after, so the limit counts what is really
    // stored. A name of 60 characters keeps its first 40; a shorter one is kept whole, because
    // left() then returns the entire string.
    m.UsuarioNome = NoWindows1252(usuarioNome).left(kLarguraUsuarioNome);
    m.UsuarioLogin = NoWindows1252(usuarioLogin).left(kLarguraUsuarioLogin);
    m.RepresentacaoId = reprId;
    m.RepresentacaoNome = NoWindows1252(reprNome).left(kLarguraRepresentacao);
    m.RepresentacaoUnidade = NoWindows1252(reprUnidade).left(kLarguraRepresentacao);
    m.TipoRetorno = tipoRetorno;
    // Kept as bytes, the reply needs no '?' for characters outside the code page. Its size may
    // exceed its number of characters: "ã" takes two bytes.
    m.Retorno = retorno.toUtf8();
}

} // namespace

QDateTime TColareLog::DataOuAgora(const QDateTime &data) const {
    if (!TDateUtils::IsEmpty(data))
        return data;
    // An empty std::function tests as false. Calling it without this test would throw
    // std::bad_function_call.
    return m_agora ? m_agora() : QDateTime::currentDateTime();
}

// Either pointer may be null: a missing user gives an empty name and login, a missing
// representation gives code 0 and empty texts, and the row still goes to the insert. The objects
// are read during the call and no pointer to them is kept.
qint64 TColareLog::RegistrarArquivoEnviado(std::uint8_t Ambiente, const QString &Origem,
                                           const QString &IdOrigem, std::uint8_t TipoArquivo, int CodigoSPC,
                                           int CodigoSLP, int Mes, int Ano, std::uint8_t TipoDocumento,
                                           const QString &NomeArquivo, const QString &Extensao,
                                           const QString &IdColare, const IUsuario *Usuario,
                                           const TRepresentacao *Representacao, const QString &TipoRetorno,
                                           const QString &Retorno, const QDateTime &DataEnvio,
                                           qint64 IdDadosEnviados) {
    // The five plain values in place of the two pointers select the other overload, so this is no
    // recursion.
    return RegistrarArquivoEnviado(
        Ambiente, Origem, IdOrigem, TipoArquivo, CodigoSPC, CodigoSLP, Mes, Ano, TipoDocumento, NomeArquivo,
        Extensao, IdColare, Usuario ? Usuario->Nome() : QString(), Usuario ? Usuario->Login() : QString(),
        Representacao ? Representacao->Codigo : 0, Representacao ? Representacao->Representacao : QString(),
        Representacao ? Representacao->Unidade : QString(), TipoRetorno, Retorno, DataEnvio, IdDadosEnviados);
}

qint64 TColareLog::RegistrarArquivoEnviado(
    std::uint8_t Ambiente, const QString &Origem, const QString &IdOrigem, std::uint8_t TipoArquivo,
    int CodigoSPC, int CodigoSLP, int Mes, int Ano, std::uint8_t TipoDocumento, const QString &NomeArquivo,
    const QString &Extensao, const QString &IdColare, const QString &UsuarioNome, const QString &UsuarioLogin,
    int RepresentacaoId, const QString &RepresentacaoNome, const QString &RepresentacaoUnidade,
    const QString &TipoRetorno, const QString &Retorno, const QDateTime &DataEnvio, qint64 IdDadosEnviados) {
    TColareArquivosEnviados m;
    m.DB = m_db;
    // An empty send date is resolved here, before the insert, so the row already carries a
    // definite date when the repository gets it.
    PreencherComum(m, Ambiente, Origem, IdOrigem, CodigoSPC, CodigoSLP, Mes, Ano, DataOuAgora(DataEnvio),
                   UsuarioNome, UsuarioLogin, RepresentacaoId, RepresentacaoNome, RepresentacaoUnidade,
                   TipoRetorno, Retorno);
    m.TipoArquivo = TipoArquivo;
    m.TipoDocumento = TipoDocumento;
    // Ties the file to its data row by the ID that RegistrarDadosEnviados returned. The value is
    // handed on as it came; the change of 0 or below to NULL is not made in this method.
    m.IdDadosEnviados = IdDadosEnviados;
    // the name of the file on the user's disk, already sent
    m.NomeArquivo = NoWindows1252(NomeArquivo);
    m.SetExtensaoArquivo(Extensao);
    // The court's id of a file is text, while that of a data record, below, is an int.
    m.IdColare = IdColare;
    // The repository is asked for at each call and not held, so a null m_conexao is resolved anew
    // each time.
    return TQUVARepositorioFactory::ColareArquivosEnviadosRepositorio(m_conexao)->Inserir(m);
}

qint64 TColareLog::RegistrarDadosEnviados(std::uint8_t Ambiente, const QString &Origem,
                                          const QString &IdOrigem, std::uint8_t TipoEnvio, int CodigoSPC,
                                          int CodigoSLP, int Mes, int Ano, int IdColare,
                                          const IUsuario *Usuario, const TRepresentacao *Representacao,
                                          const QString &TipoRetorno, const QString &Retorno,
                                          const QString &MotivoReenvio, const QDateTime &DataEnvio) {
    // Null pointers become the same empty values as for a file, so both tables show a missing
    // sender alike.
    return RegistrarDadosEnviados(
        Ambiente, Origem, IdOrigem, TipoEnvio, CodigoSPC, CodigoSLP, Mes, Ano, IdColare,
        Usuario ? Usuario->Nome() : QString(), Usuario ? Usuario->Login() : QString(),
        Representacao ? Representacao->Codigo : 0, Representacao ? Representacao->Representacao : QString(),
        Representacao ? Representacao->Unidade : QString(), TipoRetorno, Retorno, MotivoReenvio, DataEnvio);
}

qint64 TColareLog::RegistrarDadosEnviados(std::uint8_t Ambiente, const QString &Origem,
                                          const QString &IdOrigem, std::uint8_t TipoEnvio, int CodigoSPC,
                                          int CodigoSLP, int Mes, int Ano, int IdColare,
                                          const QString &UsuarioNome, const QString &UsuarioLogin,
                                          int RepresentacaoId, const QString &RepresentacaoNome,
                                          const QString &RepresentacaoUnidade, const QString &TipoRetorno,
                                          const QString &Retorno, const QString &MotivoReenvio,
                                          const QDateTime &DataEnvio) {
    TColareDadosEnviados m;
    m.DB = m_db;
    PreencherComum(m, Ambiente, Origem, IdOrigem, CodigoSPC, CodigoSLP, Mes, Ano, DataOuAgora(DataEnvio),
                   UsuarioNome, UsuarioLogin, RepresentacaoId, RepresentacaoNome, RepresentacaoUnidade,
                   TipoRetorno, Retorno);
    m.CodigoTipoEnvio = TipoEnvio;
    m.IdColare = IdColare;
    m.MotivoReenvio = NoWindows1252(MotivoReenvio);
    return TQUVARepositorioFactory::ColareDadosEnviadosRepositorio(m_conexao)->Inserir(m);
}
