#pragma once
// The services of establishments, their kinds and print formats. Establishments and kinds write
// one record per operation, without a transaction of their own; a print format is a record and an
// external file of the base (a model in "<name>.mimp" of kind 4, a personal format in "<name>" of
// kind 5), changed together in one transaction through the external-file service. Every change
// needs a user connected otherwise than for consultation.
//
// A format's file name is made from its name stripped of path separators, "..", control characters
// and leading dots, so that it stays in its kind's folder; a name with nothing left is refused
// (TResultatBaseContexteIncorrect).

#include "model/references/interfacesetablissements.h"
#include "model/references/servicesreference.h"
#include "services/servicebase.h"

namespace zv {

// ANom reduced to a plain file name (see above); empty when nothing is left.
QString NomFichierSansChemin(const QString& ANom);

class TServiceEtablissement : public TImplemente<TServiceZV, IServiceEtablissement> {
    ZV_CLASSE(TServiceEtablissement, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // A national number another establishment bears is refused by the table.
    void Creer(uint32_t ARangEtablissement, const QString& ANumeroRNE, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroEtablissement, const QString& ANom) override;
    void ModifierRang(uint32_t ANumeroEtablissement, uint32_t ARangEtablissement) override;
    void ModifierAdresse(uint32_t ANumeroEtablissement, const QString& AAdresse) override;
    // The kind must exist (0: none), checked before the establishment is read.
    void ModifierGenreEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement) override;
    void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const QString& ANumeroRNE) override;
    void ModifierCP(uint32_t ANumeroEtablissement, const QString& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroEtablissement, const QString& AVille) override;
    void ModifierTelSecretariat(uint32_t ANumeroEtablissement, const QString& ATelSecretariat) override;
    void ModifierFax(uint32_t ANumeroEtablissement, const QString& AFax) override;
    void ModifierOrigineConstruction(uint32_t ANumeroEtablissement, TypeOrigineConstruction AOrigineConstruction) override;
    // Stores the folder of the exports to Tirosco.
    void ModifierCheminExportTirosco(uint32_t ANumeroEtablissement, const QString& ACheminExportTirosco) override;
    void ModifierNumeroHebergement(uint32_t ANumeroEtablissement, const QString& ANumeroHebergement) override;

protected:
    void RecenserProxies() override;

private:
    void Modifier(uint32_t ANumeroEtablissement, const std::function<void(TypeEtablissement&)>& AChanger);
};

class TServiceGenreEtablissement : public TImplemente<TServiceZV, IServiceGenreEtablissement> {
    ZV_CLASSE(TServiceGenreEtablissement, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void CreerSurModele(const TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) override;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroGenreEtablissement, const QString& ALibelle) override;
    // A kind still in use is refused (TResultatBaseArticleParDefaut).
    void Supprimer(uint32_t ANumeroGenreEtablissement) override;

protected:
    void RecenserProxies() override;
};

class TServiceFormatImpression : public TImplemente<TServiceZV, IServiceFormatImpression> {
    ZV_CLASSE(TServiceFormatImpression, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void Creer(const QString& ANomDuFormat, TypeGenreFormatImpression AGenreFormat, TFluxSerialisable* AStreamFichier) override;
    // The physical file is renamed too; the change date becomes now.
    void ModifierNom(uint32_t ANumeroFormatImpression, const QString& ANomDuFormat) override;
    void RecupererStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier) override;
    // A model's change date becomes now, a personal format's stays.
    void ModifierStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier) override;
    // The record and its file (a file already gone is accepted).
    void Supprimer(uint32_t ANumeroFormatImpression) override;
    // The record and its file's record; the physical file stays.
    void SupprimerArticle(uint32_t ANumeroFormatImpression) override;
    // Whether the format, its file and the file's recorded size and digest agree; false for a
    // missing format.
    void VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone) override;

protected:
    void RecenserProxies() override;

private:
    void Supprimer(uint32_t ANumeroFormatImpression, bool AFichierPhysique);
};

} // namespace zv
