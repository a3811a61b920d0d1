#pragma once
// The software supplier's identity: installation settings with no built-in values, read from the
// file named by ZUVGO_FORNECEDOR_INI, else "fornecedor.ini" in the program's folder, section
// [FORNECEDOR]:
//   CNPJ, RazaoSocial, RazaoSocialPlanejamento (the name in the planning files; default RazaoSocial),
//   Endereco, Bairro, Cidade, UF, CEP, Telefone, Email,
//   ContatoCPF, ContatoNome, ContatoEmail, NomeSistema, Site, Logo (path of an image)
// A missing file or key gives an empty value.
#include <QString>

struct TFornecedorSoftware {
    QString CNPJ;
    QString RazaoSocial;
    QString RazaoSocialPlanejamento;
    QString Endereco;
    QString Bairro;
    QString Cidade;
    QString UF;
    QString CEP;
    QString Telefone;
    QString Email;
    QString ContatoCPF;
    QString ContatoNome;
    QString ContatoEmail;
    QString NomeSistema;
    QString Site;
    QString Logo;

    static QString ArquivoPadrao();
    static TFornecedorSoftware Carregar(const QString &arquivo = QString());
};
