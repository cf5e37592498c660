// The display texts of host companies and internship tutors.

#include "queries/display/requetesvisumessage.h"

#include "foundation/text/conversiontexte.h"
#include "model/internships/stages.h"
#include "model/references/listesreference.h"

namespace zv {

namespace requetesvisuentreprise {

// Modes above 17 are empty for company contacts and tutors.
QString NomSelonMode(const TXiCivilite& ACivilites, uint32_t ACivilite, const QString& ANom, const QString& APrenoms,
                     TypeModeNomEtPrenom AMode) {
    if (AMode > TypeModeNomEtPrenom::MNP_Civ_Nom_Prenoms)
        return {};
    return NomSelonModeNomEtPrenom(ACivilites.NomDeCivilite(ACivilite), ANom, APrenoms, AMode, false);
}

template <class T, class Xi>
QString NomDe(const Xi& ATable, uint32_t ANumero) {
    const T* article = ANumero ? ATable.Donnees(ANumero) : nullptr;
    return article ? article->Nom : QString();
}

} // namespace requetesvisuentreprise

using requetesvisuentreprise::NomDe;

QString TRequetesVisuEntreprise::NomEntreprise(uint32_t AEntreprise) const {
    const TypeEntreprise* entreprise = FXiEntreprise->Donnees(AEntreprise);
    return entreprise ? entreprise->Nom : QString();
}

QString TRequetesVisuEntreprise::LibelleEntreprise(uint32_t AEntreprise, const TypeParametresAffichage& AParams,
                                                   const QString& ASeparateur) const {
    using P = TypeParametreAffichage;
    const TypeEntreprise* entreprise = FXiEntreprise->Donnees(AEntreprise);
    if (!entreprise)
        return {};
    const TypeAdresse& adresse = entreprise->Adresse;
    QString texte = entreprise->Nom;
    bool adresseCommencee = false;
    const auto ajouterAdresse = [&](const QString& APartie) {
        texte += (adresseCommencee ? QStringLiteral(" ") : ASeparateur) + APartie;
        adresseCommencee = true;
    };
    if (AvecParametre(AParams, P::PAI_Adresse1) && !adresse.Adresse1.isEmpty())
        ajouterAdresse(adresse.Adresse1);
    if (AvecParametre(AParams, P::PAI_CodePostal) && !adresse.CodePostal.isEmpty())
        ajouterAdresse(adresse.CodePostal);
    if (AvecParametre(AParams, P::PAI_Ville))
        if (const TypeLieu* lieu = adresse.Ville ? FXiLieu->Donnees(adresse.Ville) : nullptr)
            ajouterAdresse(lieu->Libelle);
    if (AvecParametre(AParams, P::PAI_Activite))
        if (const TypeActiviteEntreprise* activite = entreprise->NumeroActiviteEntreprise
                                                         ? FXiActiviteEntreprise->Donnees(entreprise->NumeroActiviteEntreprise)
                                                         : nullptr)
            texte += ASeparateur + activite->Nom;
    if (AvecParametre(AParams, P::PAI_Telephone) && !entreprise->TelephoneFixe.isEmpty())
        texte += ASeparateur + entreprise->TelephoneFixe;
    return texte;
}

QString TRequetesVisuEntreprise::NomSelonModeNomEtPrenom(const TypeEntreprise& AEntreprise,
                                                         TypeModeNomEtPrenom AMode) const {
    const TypeResponsableEntreprise& contact = AEntreprise.Responsable;
    return requetesvisuentreprise::NomSelonMode(*FXiCivilite, contact.NumeroCivilite, contact.Nom, contact.Prenoms,
                                                AMode);
}

QString TRequetesVisuEntreprise::LibelleContactDeNumero(uint32_t AEntreprise, TypeModeNomEtPrenom AMode) const {
    const TypeEntreprise* entreprise = FXiEntreprise->Donnees(AEntreprise);
    return entreprise ? NomSelonModeNomEtPrenom(*entreprise, AMode) : QString();
}

QString TRequetesVisuEntreprise::LibelleCiviliteContact(uint32_t AEntreprise) const {
    const TypeEntreprise* entreprise = FXiEntreprise->Donnees(AEntreprise);
    return entreprise ? NomCivilite(entreprise->Responsable.NumeroCivilite) : QString();
}

QString TRequetesVisuEntreprise::LibelleFonctionContact(uint32_t AEntreprise) const {
    const TypeEntreprise* entreprise = FXiEntreprise->Donnees(AEntreprise);
    return entreprise ? NomFonction(entreprise->Responsable.NumeroFonction) : QString();
}

QString TRequetesVisuEntreprise::LibelleActiviteEntreprise(uint32_t AEntreprise) const {
    const TypeEntreprise* entreprise = FXiEntreprise->Donnees(AEntreprise);
    return entreprise ? NomActivite(entreprise->NumeroActiviteEntreprise) : QString();
}

QString TRequetesVisuEntreprise::NomCivilite(uint32_t ACivilite) const { return NomDe<TypeCivilite>(*FXiCivilite, ACivilite); }
QString TRequetesVisuEntreprise::LibelleDeLieu(uint32_t ALieu) const { return FXiLieu->LibelleDeLieu(ALieu); }
QString TRequetesVisuEntreprise::NomPays(uint32_t APays) const { return NomDe<TypePays>(*FXiPays, APays); }
QString TRequetesVisuEntreprise::NomFonction(uint32_t AFonction) const {
    return NomDe<TypeFonctionDansEntreprise>(*FXiFonctionDansEntreprise, AFonction);
}
QString TRequetesVisuEntreprise::NomActivite(uint32_t AActivite) const {
    return NomDe<TypeActiviteEntreprise>(*FXiActiviteEntreprise, AActivite);
}

namespace requetesvisuentreprise {

const TypeAdresse* AdresseEntreprise(const TXiEntreprise& AEntreprises, uint32_t AEntreprise) {
    const TypeEntreprise* entreprise = AEntreprise ? AEntreprises.Donnees(AEntreprise) : nullptr;
    return entreprise ? &entreprise->Adresse : nullptr;
}

uint32_t EntrepriseDuMaitre(const TXiMaitreDeStage& AMaitres, uint32_t AMaitre) {
    const TypeMaitreDeStage* maitre = AMaitres.Donnees(AMaitre);
    return maitre ? maitre->NumeroEntreprise : 0;
}

} // namespace requetesvisuentreprise

// The address answers of the interface over the address AAdresse (an expression of ANumero).
#define ZV_INTERFACE_ADRESSE(AClasse, AAdresse)                                                                    \
    QString AClasse::Adresse1IndividuNumero(uint32_t ANumero) {                                                    \
        const TypeAdresse* a = AAdresse;                                                                           \
        return a ? a->Adresse1 : QString();                                                                        \
    }                                                                                                              \
    QString AClasse::Adresse2IndividuNumero(uint32_t ANumero) {                                                    \
        const TypeAdresse* a = AAdresse;                                                                           \
        return a ? a->Adresse2 : QString();                                                                        \
    }                                                                                                              \
    QString AClasse::Adresse3IndividuNumero(uint32_t ANumero) {                                                    \
        const TypeAdresse* a = AAdresse;                                                                           \
        return a ? a->Adresse3 : QString();                                                                        \
    }                                                                                                              \
    QString AClasse::Adresse4IndividuNumero(uint32_t ANumero) {                                                    \
        const TypeAdresse* a = AAdresse;                                                                           \
        return a ? a->Adresse4 : QString();                                                                        \
    }                                                                                                              \
    QString AClasse::CodePostalIndividuNumero(uint32_t ANumero) {                                                  \
        const TypeAdresse* a = AAdresse;                                                                           \
        return a ? a->CodePostal : QString();                                                                      \
    }                                                                                                              \
    QString AClasse::VilleIndividuNumero(uint32_t ANumero) {                                                       \
        const TypeAdresse* a = AAdresse;                                                                           \
        return a ? FXiLieu->LibelleDeLieu(a->Ville) : QString();                                                   \
    }                                                                                                              \
    QString AClasse::ProvinceIndividuNumero(uint32_t ANumero) {                                                    \
        const TypeAdresse* a = AAdresse;                                                                           \
        return a ? FXiProvince->NomDeProvince(a->NumeroProvince) : QString();                                      \
    }                                                                                                              \
    QString AClasse::PaysIndividuNumero(uint32_t ANumero) {                                                        \
        const TypeAdresse* a = AAdresse;                                                                           \
        return a ? NomPays(a->NumeroPays) : QString();                                                             \
    }

QString TRequetesVisuEntreprise::CiviliteIndividuNumero(uint32_t ANumero) { return LibelleCiviliteContact(ANumero); }
QString TRequetesVisuEntreprise::NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
    return LibelleContactDeNumero(ANumero, AMode);
}
ZV_INTERFACE_ADRESSE(TRequetesVisuEntreprise, requetesvisuentreprise::AdresseEntreprise(*FXiEntreprise, ANumero))

QString TRequetesVisuMaitreDeStage::NomSelonModeNomEtPrenom(const TypeMaitreDeStage& AMaitreDeStage,
                                                            TypeModeNomEtPrenom AMode) const {
    return requetesvisuentreprise::NomSelonMode(*FXiCivilite, AMaitreDeStage.NumeroCivilite, AMaitreDeStage.Nom,
                                                AMaitreDeStage.Prenoms, AMode);
}

QString TRequetesVisuMaitreDeStage::LibelleMaitreDeStageDeNumero(uint32_t AMaitreDeStage,
                                                                 TypeModeNomEtPrenom AMode) const {
    const TypeMaitreDeStage* maitre = FXiMaitreDeStage->Donnees(AMaitreDeStage);
    return maitre ? NomSelonModeNomEtPrenom(*maitre, AMode) : QString();
}

QString TRequetesVisuMaitreDeStage::LibelleCiviliteMaitreDeStage(uint32_t AMaitreDeStage) const {
    const TypeMaitreDeStage* maitre = FXiMaitreDeStage->Donnees(AMaitreDeStage);
    return maitre ? NomCivilite(maitre->NumeroCivilite) : QString();
}

QString TRequetesVisuMaitreDeStage::NomEntrepriseMaitreDeStage(uint32_t AMaitreDeStage) const {
    return NomDe<TypeEntreprise>(*FXiEntreprise,
                                 requetesvisuentreprise::EntrepriseDuMaitre(*FXiMaitreDeStage, AMaitreDeStage));
}

QString TRequetesVisuMaitreDeStage::LibelleFonctionMaitreDeStage(uint32_t AMaitreDeStage) const {
    const TypeMaitreDeStage* maitre = FXiMaitreDeStage->Donnees(AMaitreDeStage);
    return maitre ? NomFonction(maitre->NumeroFonction) : QString();
}

QString TRequetesVisuMaitreDeStage::EmailMaitreDeStage(uint32_t AMaitreDeStage) const {
    const TypeMaitreDeStage* maitre = FXiMaitreDeStage->Donnees(AMaitreDeStage);
    return maitre ? Trim(maitre->Email) : QString();
}

QString TRequetesVisuMaitreDeStage::NomCivilite(uint32_t ACivilite) const { return NomDe<TypeCivilite>(*FXiCivilite, ACivilite); }
QString TRequetesVisuMaitreDeStage::LibelleDeLieu(uint32_t ALieu) const { return FXiLieu->LibelleDeLieu(ALieu); }
QString TRequetesVisuMaitreDeStage::NomPays(uint32_t APays) const { return NomDe<TypePays>(*FXiPays, APays); }
QString TRequetesVisuMaitreDeStage::NomFonction(uint32_t AFonction) const {
    return NomDe<TypeFonctionDansEntreprise>(*FXiFonctionDansEntreprise, AFonction);
}

QString TRequetesVisuMaitreDeStage::CiviliteIndividuNumero(uint32_t ANumero) { return LibelleCiviliteMaitreDeStage(ANumero); }
QString TRequetesVisuMaitreDeStage::NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
    return LibelleMaitreDeStageDeNumero(ANumero, AMode);
}
ZV_INTERFACE_ADRESSE(TRequetesVisuMaitreDeStage,
                     requetesvisuentreprise::AdresseEntreprise(
                         *FXiEntreprise, requetesvisuentreprise::EntrepriseDuMaitre(*FXiMaitreDeStage, ANumero)))

#undef ZV_INTERFACE_ADRESSE

} // namespace zv
