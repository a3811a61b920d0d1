#pragma once
// The PDFs of a purchase order (CADPED), from the exercise 2023: each kind of document one
// DOCUMENTOS_RTF row of the order (RTF "CADPED", kind marker in RTF_BKP), its court id cleared so that
// the order layout uploads it again; and the order search behind it.
#include "court/anexos/ContextoAnexos.h"

// The order query of the attachment windows: one order, with its bidding, only while no contract
// belongs to its procurement.
QString SqlPedidoAnexo();

// Stores `bytes` as the order's document of that kind (the open order query's current row):
// replaces the bytes of an existing row, else inserts one with a key from the generator; the court
// id is cleared either way. One statement each, on the query's connection.
void GravarDocumentoPedido(TFDConnection &conexao, TClientDataSet &pedido, const QString &marcador,
                           const QByteArray &bytes);

class TdmAnexaPedido : public TBaseAnexos {
public:
    explicit TdmAnexaPedido(TContextoAnexos ctx);

    TFDQuery cdsCadPed;
    QString componenteFocus;

    void AbrirPedido(qint64 pkCadped);
    void FecharPedido() { cdsCadPed.Close(); }
    // The keys of the orders numbered `numped`, of the entities the user may see.
    QList<qint64> LocalizarPorNumero(const QString &numped) const;
    // Stores one document; false: nothing written, focus `componenteFocus` when set.
    bool salvar(const QString &Pedido, const QString &tipo, const QString &caminhoPDF);
    static QString dspCadPedGetTableName() { return QStringLiteral("CADPED"); }
};

struct TFiltrosPedido {
    QString Pedido, DtIni, DtFim, Defor, AteFor, CentroCusto, Destino;
    bool TodasEntidades = true;
    bool FiltraExercicio = false;
};

class TPesqPedido : public TBaseAnexos {
public:
    explicit TPesqPedido(TContextoAnexos ctx);

    TFDQuery cdsPesq;
    TFiltrosPedido filtros;

    // The order number as the edit leaves it: up to 7 characters whose first five hold a number
    // become that number in five digits, "/" and the exercise's last two digits; longer stays;
    // anything else is cleared.
    static QString NormalizaPedido(const QString &texto, int exercicio);
    void Pesquisar();
    // Whether the supplier code exists in the client record's entity database.
    bool FornecedorExiste(const QString &codigo) const;

    // "Compras.ini" [FrmPesqPedido_Contas] PTE, in `pasta` (default: CaminhoArquivoIni's folder).
    static bool LerPTE(const QString &pasta = {});
    static void GravarPTE(bool todasEntidades, const QString &pasta = {});
};
