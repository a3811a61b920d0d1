#pragma once
// What the registers' pick lists search: the command texts of the generic pick list, the text
// filter over its "Descrição" column and the creditor search.
#include "foundation/data/ClientDataSet.h"

#include <QString>
#include <QVariantMap>

struct TListaPesquisa {
    QString Titulo;
    QString Sql;
};

class TPesquisasRegistros {
public:
    static TListaPesquisa Entidades();
    static TListaPesquisa EntidadesAtivoPermanente();
    static TListaPesquisa UnidadesExecutoras();
    static TListaPesquisa Dividas();

    // Filters `cds` by the rows whose "Descrição" contains the trimmed text; a blank text clears the
    // filter. The text is quoted, so an apostrophe is a character like any other.
    static void FiltrarDescricao(TClientDataSet &cds, const QString &texto);
};

// Options of the creditor search.
enum class TOpcaoFornecedor { Codigo, RazaoSocial, NomeFantasia };

class TPesquisaFornecedor {
public:
    // The statement over DESFOR of the client's entity (`db`), ordered by name, with the trimmed text
    // as a bound parameter; a blank text lists every creditor.
    static QString Sql(TOpcaoFornecedor opcao, bool contem, const QString &texto, int db,
                       QVariantMap &params);
};
