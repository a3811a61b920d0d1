/*
 * Declares the send log as an interface and a database implementation of it, so that callers can
 * hold the interface and be given another log in its place. A data record and a file each have one
 * overload that takes the user and representation objects and one that takes their plain values.
 * The ID returned for a data record is what the entries of its files take as IdDadosEnviados, so
 * the record has to be logged first if they are to be linked. The implementation holds a
 * connection, a clock and a database number, set at construction, and remembers nothing of the
 * rows it wrote.
 */
#pragma once
// The send log: one row per data record (COLARE_DADOSENVIADOS) or file (COLARE_ARQUIVOSENVIADOS)
// sent to the court, with the environment, the sender, the representation, the court's id and its
// reply (stored as UTF-8 bytes). Each call inserts one row and returns the ID the database gave it;
// database errors reach the caller.
#include "foundation/db/FDConnection.h"
#include "model/ColareSessao.h"
#include "model/Usuario.h"

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The number of arguments tells the overloads of a name apart: 18 or 21 for a file, 15 or 18 for a
// data record. No argument has a default, so a caller without a send date passes an empty
// QDateTime.
class IColareLog {
public:
    // Virtual, so that deleting a log through a pointer to this interface runs the destructor of
    // the implementation.
    virtual ~IColareLog() = default;
    // An empty send date stores the current date and time; an ID of the related data row of 0 or
    // below stores NULL.
    virtual qint64 RegistrarArquivoEnviado(std::uint8_t Ambiente, const QString &Origem,
                                           const QString &IdOrigem, std::uint8_t TipoArquivo, int CodigoSPC,
                                           int CodigoSLP, int Mes, int Ano, std::uint8_t TipoDocumento,
                                           const QString &NomeArquivo, const QString &Extensao,
                                           const QString &IdColare, const IUsuario *Usuario,
                                           const TRepresentacao *Representacao, const QString &TipoRetorno,
                                           const QString &Retorno, const QDateTime &DataEnvio,
                                           qint64 IdDadosEnviados) = 0;
    // For a caller that has the sender's values but not the objects. Code 0 and empty texts mean
    // no representation here, as these are the values TColareLog passes on for a null pointer.
    virtual qint64
    RegistrarArquivoEnviado(std::uint8_t Ambiente, const QString &Origem, const QString &IdOrigem,
                            std::uint8_t TipoArquivo, int CodigoSPC, int CodigoSLP, int Mes, int Ano,
                            std::uint8_t TipoDocumento, const QString &NomeArquivo, const QString &Extensao,
                            const QString &IdColare, const QString &UsuarioNome, const QString &UsuarioLogin,
                            int RepresentacaoId, const QString &RepresentacaoNome,
                            const QString &RepresentacaoUnidade, const QString &TipoRetorno,
                            const QString &Retorno, const QDateTime &DataEnvio, qint64 IdDadosEnviados) = 0;
    // IdColare is a number here, unlike the text id of a file. TColareLog accepts null for Usuario
    // and for Representacao.
    virtual qint64 RegistrarDadosEnviados(std::uint8_t Ambiente, const QString &Origem,
                                          const QString &IdOrigem, std::uint8_t TipoEnvio, int CodigoSPC,
                                          int CodigoSLP, int Mes, int Ano, int IdColare,
                                          const IUsuario *Usuario, const TRepresentacao *Representacao,
                                          const QString &TipoRetorno, const QString &Retorno,
                                          const QString &MotivoReenvio, const QDateTime &DataEnvio) = 0;
    // The five texts from RepresentacaoNome to MotivoReenvio follow one another with the same
    // type, so a swap of two compiles without a word and puts them in each other's columns. Check
    // their order when editing a call.
    virtual qint64 RegistrarDadosEnviados(std::uint8_t Ambiente, const QString &Origem,
                                          const QString &IdOrigem, std::uint8_t TipoEnvio, int CodigoSPC,
                                          int CodigoSLP, int Mes, int Ano, int IdColare,
                                          const QString &UsuarioNome, const QString &UsuarioLogin,
                                          int RepresentacaoId, const QString &RepresentacaoNome,
                                          const QString &RepresentacaoUnidade, const QString &TipoRetorno,
                                          const QString &Retorno, const QString &MotivoReenvio,
                                          const QDateTime &DataEnvio) = 0;
};

// Nothing is queued: each call builds its row, runs the insert and returns, so a failure shows up
// in the call that caused it. This class itself starts and commits no transaction.
class TColareLog : public IColareLog {
public:
    // `conexao`: the accounting database (default: DMConexoes.ConexaoQUVA at the moment of each
    // call); `agora`: the clock of the empty send dates (default: the system's); `db`: the client
    // database (CADCLI.DB) of the rows (default: the repository's, the file's first client).
    explicit TColareLog(TFDConnection *conexao = nullptr, std::function<QDateTime()> agora = {},
                        std::optional<int> db = std::nullopt)
        : m_conexao(conexao), m_agora(std::move(agora)), m_db(db) {}

    // Unpacks the two objects and passes everything on to the overload below, so a change to the
    // stored columns is not made here.
    qint64 RegistrarArquivoEnviado(std::uint8_t Ambiente, const QString &Origem, const QString &IdOrigem,
                                   std::uint8_t TipoArquivo, int CodigoSPC, int CodigoSLP, int Mes, int Ano,
                                   std::uint8_t TipoDocumento, const QString &NomeArquivo,
                                   const QString &Extensao, const QString &IdColare, const IUsuario *Usuario,
                                   const TRepresentacao *Representacao, const QString &TipoRetorno,
                                   const QString &Retorno, const QDateTime &DataEnvio,
                                   qint64 IdDadosEnviados) override;
    // Entries of files end up here from both overloads; this is the place to fill a new column of
    // that table.
    qint64 RegistrarArquivoEnviado(std::uint8_t Ambiente, const QString &Origem, const QString &IdOrigem,
                                   std::uint8_t TipoArquivo, int CodigoSPC, int CodigoSLP, int Mes, int Ano,
                                   std::uint8_t TipoDocumento, const QString &NomeArquivo,
                                   const QString &Extensao, const QString &IdColare,
                                   const QString &UsuarioNome, const QString &UsuarioLogin,
                                   int RepresentacaoId, const QString &RepresentacaoNome,
                                   const QString &RepresentacaoUnidade, const QString &TipoRetorno,
                                   const QString &Retorno, const QDateTime &DataEnvio,
                                   qint64 IdDadosEnviados) override;
    // Unpacks the objects as the file overload does, with the same values for null pointers.
    qint64 RegistrarDadosEnviados(std::uint8_t Ambiente, const QString &Origem, const QString &IdOrigem,
                                  std::uint8_t TipoEnvio, int CodigoSPC, int CodigoSLP, int Mes, int Ano,
                                  int IdColare, const IUsuario *Usuario, const TRepresentacao *Representacao,
                                  const QString &TipoRetorno, const QString &Retorno,
                                  const QString &MotivoReenvio, const QDateTime &DataEnvio) override;
    // Entries of data records end up here from both overloads, and the ID returned links the files
    // logged afterwards.
    qint64 RegistrarDadosEnviados(std::uint8_t Ambiente, const QString &Origem, const QString &IdOrigem,
                                  std::uint8_t TipoEnvio, int CodigoSPC, int CodigoSLP, int Mes, int Ano,
                                  int IdColare, const QString &UsuarioNome, const QString &UsuarioLogin,
                                  int RepresentacaoId, const QString &RepresentacaoNome,
                                  const QString &RepresentacaoUnidade, const QString &TipoRetorno,
                                  const QString &Retorno, const QString &MotivoReenvio,
                                  const QDateTime &DataEnvio) override;

private:
    // Returns a given date unchanged, even one in the past or the future; only an empty one is
    // replaced by the clock's time.
    QDateTime DataOuAgora(const QDateTime &data) const;

    // Not owned and not deleted here, so a connection passed in must outlive the log. Null is a
    // valid value: it leaves the choice to each call instead of fixing a connection at
    // construction.
    TFDConnection *m_conexao;
    // Consulted only for an empty send date. Passing a function that returns a fixed time makes
    // the stored date predictable, for example in a test.
    std::function<QDateTime()> m_agora;
    // The optional keeps "no database named" apart from every number, 0 included, which is passed
    // on to the row as a choice of the caller.
    std::optional<int> m_db;
};
