/*
 * Maps two kinds of sending record, the data sent and the files sent, to and from dataset rows.
 * The columns common to both are handled by three pairs of base methods, for origin, period, and
 * user with reply; each class calls them and adds its own columns between. Every reading method
 * has a writing partner that must cover the same columns, apart from DB, which is only written.
 * Cursor movement, edit state and posting are left to the caller.
 */
#include "model/ColareEnviados.h"

namespace {
// Columns named in more than one place have a single constant, so the reading and the writing of a
// column cannot drift apart; those of one class alone are spelt out where used.
const QString kID = QStringLiteral("ID");
const QString kAmbiente = QStringLiteral("CODAMBIENTEENVIO");
const QString kOrigem = QStringLiteral("ORIGEM");
const QString kIdOrigem = QStringLiteral("IDORIGEM");
const QString kDataEnvio = QStringLiteral("DATAENVIO");
const QString kCodSpc = QStringLiteral("CODSPC");
const QString kCodSlp = QStringLiteral("CODSLP");
const QString kMes = QStringLiteral("MES");
const QString kAno = QStringLiteral("ANO");
const QString kIdColare = QStringLiteral("IDCOLARE");
const QString kUsuarioNome = QStringLiteral("USUARIONOME");
const QString kUsuarioLogin = QStringLiteral("USUARIOLOGIN");
const QString kRepresentacaoId = QStringLiteral("REPRESENTACAOID");
const QString kRepresentacaoNome = QStringLiteral("REPRESENTACAONOME");
const QString kRepresentacaoUnidade = QStringLiteral("REPRESENTACAOUNIDADE");
const QString kTipoRetorno = QStringLiteral("TIPORETORNO");
const QString kRetorno = QStringLiteral("RETORNO");
} // namespace

void TColareEnvioBase::LerOrigem(TClientDataSet &ds) {
    Id = LerInteiro64(ds, kID);
    CodigoAmbienteEnvio = LerInteiro(ds, kAmbiente);
    Origem = LerTexto(ds, kOrigem);
    IdOrigem = LerTexto(ds, kIdOrigem);
}

void TColareEnvioBase::GravarOrigem(TClientDataSet &ds) const {
    // DB is optional: without a value the column is left untouched, so whatever the row already
    // holds there stays. LerOrigem does not read it back, so a loaded object keeps the DB it had.
    if (DB)
        GravarInteiro(ds, QStringLiteral("DB"), *DB);
    GravarInteiro(ds, kID, Id);
    GravarInteiro(ds, kAmbiente, CodigoAmbienteEnvio);
    // The texts of these records go through GravarTextoOuNulo, unlike the numbers, which are
    // written as they stand, zero included.
    GravarTextoOuNulo(ds, kOrigem, Origem);
    GravarTextoOuNulo(ds, kIdOrigem, IdOrigem);
}

void TColareEnvioBase::LerPeriodo(TClientDataSet &ds) {
    DataEnvio = LerDataHora(ds, kDataEnvio);
    CodigoSiglaPrestacaoContas = LerInteiro(ds, kCodSpc);
    CodigoSiglaLayout = LerInteiro(ds, kCodSlp);
    Mes = LerInteiro(ds, kMes);
    Ano = LerInteiro(ds, kAno);
}

void TColareEnvioBase::GravarPeriodo(TClientDataSet &ds) const {
    GravarDataHora(ds, kDataEnvio, DataEnvio);
    GravarInteiro(ds, kCodSpc, CodigoSiglaPrestacaoContas);
    GravarInteiro(ds, kCodSlp, CodigoSiglaLayout);
    GravarInteiro(ds, kMes, Mes);
    GravarInteiro(ds, kAno, Ano);
}

void TColareEnvioBase::LerUsuarioERetorno(TClientDataSet &ds) {
    UsuarioNome = LerTexto(ds, kUsuarioNome);
    UsuarioLogin = LerTexto(ds, kUsuarioLogin);
    RepresentacaoId = LerInteiro(ds, kRepresentacaoId);
    RepresentacaoNome = LerTexto(ds, kRepresentacaoNome);
    RepresentacaoUnidade = LerTexto(ds, kRepresentacaoUnidade);
    TipoRetorno = LerTexto(ds, kTipoRetorno);
    // The reply is read and written as a stream of bytes, not as text, so no character conversion
    // is asked for here.
    Retorno = LerStream(ds, kRetorno);
}

void TColareEnvioBase::GravarUsuarioERetorno(TClientDataSet &ds) const {
    GravarTextoOuNulo(ds, kUsuarioNome, UsuarioNome);
    GravarTextoOuNulo(ds, kUsuarioLogin, UsuarioLogin);
    GravarInteiro(ds, kRepresentacaoId, RepresentacaoId);
    GravarTextoOuNulo(ds, kRepresentacaoNome, RepresentacaoNome);
    GravarTextoOuNulo(ds, kRepresentacaoUnidade, RepresentacaoUnidade);
    GravarTextoOuNulo(ds, kTipoRetorno, TipoRetorno);
    GravarStream(ds, kRetorno, Retorno);
}

void TColareDadosEnviados::DoLoadFromDataSet(TClientDataSet &ds) {
    LerOrigem(ds);
    CodigoTipoEnvio = LerInteiro(ds, QStringLiteral("CODTIPOENVIO"));
    LerPeriodo(ds);
    MotivoReenvio = LerTexto(ds, QStringLiteral("MOTIVOREENVIO"));
    // An integer in this class, while the files sent hold the column of the same name as text; the
    // two readings are not interchangeable.
    IdColare = LerInteiro(ds, kIdColare);
    ReciboEnvio = LerTexto(ds, QStringLiteral("RECIBO_ENVIO"));
    LerUsuarioERetorno(ds);
}

void TColareDadosEnviados::DoSaveToDataSet(TClientDataSet &ds) const {
    GravarOrigem(ds);
    GravarInteiro(ds, QStringLiteral("CODTIPOENVIO"), CodigoTipoEnvio);
    GravarPeriodo(ds);
    GravarTextoOuNulo(ds, QStringLiteral("MOTIVOREENVIO"), MotivoReenvio);
    GravarInteiro(ds, kIdColare, IdColare);
    GravarTextoOuNulo(ds, QStringLiteral("RECIBO_ENVIO"), ReciboEnvio);
    GravarUsuarioERetorno(ds);
}

void TColareArquivosEnviados::DoLoadFromDataSet(TClientDataSet &ds) {
    LerOrigem(ds);
    TipoArquivo = LerInteiro(ds, QStringLiteral("TIPOARQ"));
    TipoDocumento = LerInteiro(ds, QStringLiteral("TIPODOC"));
    IdDadosEnviados = LerInteiro64(ds, QStringLiteral("IDDADOSENVIADOS"));
    NomeArquivo = LerTexto(ds, QStringLiteral("NOMEARQ"));
    // Loading goes through the setter, so the extension follows the same path as one set by other
    // code; saving writes the member directly.
    SetExtensaoArquivo(LerTexto(ds, QStringLiteral("EXTENSAOARQ")));
    LerPeriodo(ds);
    IdColare = LerTexto(ds, kIdColare);
    LerUsuarioERetorno(ds);
}

void TColareArquivosEnviados::DoSaveToDataSet(TClientDataSet &ds) const {
    GravarOrigem(ds);
    GravarInteiro(ds, QStringLiteral("TIPOARQ"), TipoArquivo);
    GravarInteiro(ds, QStringLiteral("TIPODOC"), TipoDocumento);
    // The link to the data sent may be missing: an id of 0 or less is stored as NULL, not as a
    // reference to record 0, while 15 is stored as 15. FindField is used because it gives null for
    // a column the dataset lacks, and the step is then skipped.
    if (auto f = ds.FindField(QStringLiteral("IDDADOSENVIADOS"))) {
        if (IdDadosEnviados > 0)
            f->SetAsLargeInt(IdDadosEnviados);
        else
            f->Clear();
    }
    GravarTextoOuNulo(ds, QStringLiteral("NOMEARQ"), NomeArquivo);
    GravarTextoOuNulo(ds, QStringLiteral("EXTENSAOARQ"), m_extensaoArquivo);
    GravarPeriodo(ds);
    GravarTextoOuNulo(ds, kIdColare, IdColare);
    GravarUsuarioERetorno(ds);
}
