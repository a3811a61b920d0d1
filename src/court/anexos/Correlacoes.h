#pragma once
// The court's codes for the suite's units of measure (CADUNIMEDIDA.TCEMT_COD) and document models
// (MODELO_RTF.CODIGO_TCE), chosen from the court's lists and saved with the change log applied.
#include "court/anexos/ContextoAnexos.h"

#include <QStringList>

class TdmCorrelacaoBase : public TBaseAnexos {
public:
    // How a column of the rows is shown: its title and width (empty/0: the field's own), and whether the
    // user may edit it. Columns not listed are not shown (the entity's DB among them).
    struct TColuna {
        const char *Campo;
        const char *Titulo;
        int Largura;
        bool SomenteLeitura;
    };
    TdmCorrelacaoBase(TContextoAnexos ctx, const QString &sql, const QString &campoCodigo,
                      QList<TColuna> colunas);
    TFDQuery Dados;
    // Reopens the rows (unsaved changes of an earlier showing are dropped).
    void formShow();
    void formClose() { Dados.Close(); }
    // The current row takes the code at list position listBoxIndex + 1.
    void selecionarCodZUV(int listBoxIndex);

protected:
    // Applies the changes; raises what the database refused.
    void Gravar();

private:
    QString m_campo;
    QList<TColuna> m_colunas;
};

class TdmCorrelacionaUniMedida : public TdmCorrelacaoBase {
public:
    explicit TdmCorrelacionaUniMedida(TContextoAnexos ctx);
    TFDQuery &cdsUniMedida = Dados;
    static QStringList Unidades(); // "1 - unidade" .. "16 - ..."
    void salvar();
};

class TdmTiposDocumento : public TdmCorrelacaoBase {
public:
    explicit TdmTiposDocumento(TContextoAnexos ctx);
    TFDQuery &cdsModelos = Dados;
    static QStringList TiposDocumento(); // "01 - ..." .. "35 - ..."
    void salvar();
};
