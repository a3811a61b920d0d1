#pragma once
// Row models of the court send log: the data sent (COLARE_DADOSENVIADOS) and the files uploaded
// (COLARE_ARQUIVOSENVIADOS). Writing one into a row puts NULL into every text column the database
// does not require when the text is blank after trimming, and the whole Retorno stream into RETORNO.
#include "model/Modelo.h"

#include <optional>

// The columns both send-log tables share: origin, period, sender and the court's answer.
class TColareEnvioBase : public TModel {
public:
    // The client database (CADCLI.DB) the send belongs to; empty: left to the repository.
    std::optional<int> DB;
    qint64 Id = 0;
    int CodigoAmbienteEnvio = 0; // 1 official, 2 test environment
    QString Origem;
    QString IdOrigem;
    QDateTime DataEnvio;
    int CodigoSiglaPrestacaoContas = 0;
    int CodigoSiglaLayout = 0;
    int Mes = 0;
    int Ano = 0;
    QString UsuarioNome;
    QString UsuarioLogin;
    int RepresentacaoId = 0;
    QString RepresentacaoNome;
    QString RepresentacaoUnidade;
    QString TipoRetorno;
    QByteArray Retorno;

protected:
    // In three runs, so each table's own columns stay where they stand in its column order.
    void LerOrigem(TClientDataSet &ds); // ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM
    void GravarOrigem(TClientDataSet &ds) const;
    void LerPeriodo(TClientDataSet &ds); // DATAENVIO, CODSPC, CODSLP, MES, ANO
    void GravarPeriodo(TClientDataSet &ds) const;
    void LerUsuarioERetorno(TClientDataSet &ds); // USUARIO*, REPRESENTACAO*, TIPORETORNO, RETORNO
    void GravarUsuarioERetorno(TClientDataSet &ds) const;
};

class TColareDadosEnviados : public TColareEnvioBase {
public:
    TColareDadosEnviados() = default;
    QString ClassName() const override { return QStringLiteral("TColareDadosEnviados"); }

    int CodigoTipoEnvio = 0;
    QString MotivoReenvio;
    int IdColare = 0;
    QString ReciboEnvio;

protected:
    void DoLoadFromDataSet(TClientDataSet &ds) override;
    void DoSaveToDataSet(TClientDataSet &ds) const override;
};

class TColareArquivosEnviados : public TColareEnvioBase {
public:
    TColareArquivosEnviados() = default;
    QString ClassName() const override { return QStringLiteral("TColareArquivosEnviados"); }

    int TipoArquivo = 0;
    int TipoDocumento = 0;
    qint64 IdDadosEnviados = 0; // NULL in the row unless above 0
    QString NomeArquivo;
    QString IdColare; // text in this table

    // Kept in lower case.
    QString ExtensaoArquivo() const { return m_extensaoArquivo; }
    void SetExtensaoArquivo(const QString &extensao) { m_extensaoArquivo = extensao.toLower(); }

protected:
    void DoLoadFromDataSet(TClientDataSet &ds) override;
    void DoSaveToDataSet(TClientDataSet &ds) const override;

private:
    QString m_extensaoArquivo;
};
