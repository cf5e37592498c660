#include "services/servicemaquettes.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/documents/entetes.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"
#include "storage/errors/resultatsbase.h"

namespace zv {

namespace servicemaquettes {

constexpr int32_t CLongueurLibelle = 50;

template <class TResultatRefus>
[[noreturn]] void Refuser() {
    Creer<TResultatRefus>(true)->CreerException()->Raise();
    Q_UNREACHABLE();
}

Ref<IEditionResultatOperationTableau> ResultatTableau(TypeOperationTableau AGenre) {
    if (AGenre == TypeOperationTableau::Suppression)
        return Ref<IEditionResultatOperationTableau>(Creer<TResultatBaseSuppressionTableauPartielle>(true).get());
    return Ref<IEditionResultatOperationTableau>(Creer<TResultatBaseModificationTableauPartielle>(true).get());
}

} // namespace servicemaquettes

template <class TXi, class T, class I>
void TServiceMaquette_<TXi, T, I>::VerifierDroitMaquettes() const {
    this->VerifierDroit(DroitModifierMaquettes());
}

template <class TXi, class T, class I>
void TServiceMaquette_<TXi, T, I>::VerifierEntete(uint32_t ANumeroEntete) const {
    if (ANumeroEntete == 0 || !FXi->XiEntete() || !FXi->XiEntete()->Existe(ANumeroEntete))
        servicemaquettes::Refuser<TResultatBaseModificationElementImpossible>();
}

template <class TXi, class T, class I>
void TServiceMaquette_<TXi, T, I>::VerifierSignature(uint32_t ANumeroSignature) const {
    if (ANumeroSignature != 0 && (!FXi->XiSignature() || !FXi->XiSignature()->Existe(ANumeroSignature)))
        servicemaquettes::Refuser<TResultatBaseModificationElementImpossible>();
}

template <class TXi, class T, class I>
void TServiceMaquette_<TXi, T, I>::RetirerHeuresManquees(TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptions) {
    using O = TypeOptionsVieScolairePourReleveEtBulletin;
    if (!AOptions.Contient(O::TOVSRB_AfficherAbsencesJustifiees) && !AOptions.Contient(O::TOVSRB_AfficherAbsencesInjustifiees))
        AOptions.Exclure(O::TOVSRB_AfficherHeuresCoursObligatoireManques);
}

template <class TXi, class T, class I>
void TServiceMaquette_<TXi, T, I>::DeclarerNumeros(IInfoServiceInvocable* AInfo, const QString& AParametreMaquette,
                                                   const QStringList& ATableaux) const {
    DeclarerParametreNumeroArticle(AInfo, QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), FXi);
    DeclarerParametreNumeroArticle(AInfo, QStringLiteral("ModifierLibelle"), AParametreMaquette, FXi);
    DeclarerParametreNumeroArticle(AInfo, QStringLiteral("ModifierEstParDefaut"), AParametreMaquette, FXi);
    for (const QString& methode : ATableaux)
        DeclarerParametreNumeroArticle(AInfo, methode, QStringLiteral("ATableauMaquettes.Elements"), FXi);
    if (FXi->XiEntete())
        DeclarerParametreNumeroArticle(AInfo, QStringLiteral("ModifierNumeroEnteteTableau"), QStringLiteral("ANumeroEntete"),
                                       FXi->XiEntete());
    if (FXi->XiSignature())
        DeclarerParametreNumeroArticle(AInfo, QStringLiteral("ModifierNumeroSignatureTableau"),
                                       QStringLiteral("ANumeroSignature"), FXi->XiSignature());
}

template <class TXi, class T, class I>
void TServiceMaquette_<TXi, T, I>::Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = this->DebuterOperation();
    ANumeroCree = 0;
    VerifierDroitMaquettes();
    T maquette;
    FXi->InitialiserArticle(maquette);
    maquette.Libelle = ALibelle.left(servicemaquettes::CLongueurLibelle).trimmed();
    if (maquette.Libelle.isEmpty())
        servicemaquettes::Refuser<TResultatBaseCreationImpossible>();
    ANumeroCree = FXi->Ajouter(maquette);
}

template <class TXi, class T, class I>
void TServiceMaquette_<TXi, T, I>::ModifierLibelle(uint32_t ANumeroMaquette, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = this->DebuterOperation();
    VerifierDroitMaquettes();
    TServiceBase::VerifierModificationAutorisee(*FXi, ANumeroMaquette);
    T maquette = FXi->ArticleExistant(ANumeroMaquette);
    maquette.Libelle = ALibelle.left(servicemaquettes::CLongueurLibelle).trimmed();
    if (maquette.Libelle.isEmpty())
        servicemaquettes::Refuser<TResultatBaseModificationImpossible>();
    FXi->ModifierArticle(ANumeroMaquette, maquette);
}

template <class TXi, class T, class I>
void TServiceMaquette_<TXi, T, I>::ModifierEstParDefaut(uint32_t ANumeroMaquette) {
    const TOperationServiceBaseZV operation = this->DebuterOperation();
    VerifierDroitMaquettes();
    TServiceBase::VerifierModificationAutorisee(*FXi, ANumeroMaquette);
    const uint32_t ancienne = FXi->MaquetteParDefaut();
    if (ancienne == ANumeroMaquette)
        servicemaquettes::Refuser<TResultatBaseAffectationMaquetteParDefaut>();
    // Both flags in one transaction, so that the base never stays without a default layout.
    const std::unique_ptr<TTransactionPortee> transaction = this->DebuterTransaction(*FXi);
    if (ancienne != 0) {
        T precedente = FXi->ArticleExistant(ancienne);
        precedente.EstParDefaut = false;
        FXi->ModifierArticle(ancienne, precedente);
    }
    T maquette = FXi->ArticleExistant(ANumeroMaquette);
    maquette.EstParDefaut = true;
    FXi->ModifierArticle(ANumeroMaquette, maquette);
    transaction->Valider();
}

template <class TXi, class T, class I>
Ref<IResultat> TServiceMaquette_<TXi, T, I>::Boucle_(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                                      TypeOperationTableau AGenre,
                                                      const std::function<void(uint32_t)>& AOperation) {
    const Ref<IEditionResultatOperationTableau> tableau = servicemaquettes::ResultatTableau(AGenre);
    tableau->SetTable(FXi);
    tableau->SetAccepterArticlesAbsents(true);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    for (const uint32_t numero : ANumeros) {
        try {
            AOperation(numero);
        } catch (const Exception& e) {
            // Raises the array result at once unless the option goes on.
            tableau->AjouterException(e, numero, continuer);
            continue;
        }
        tableau->AjouterSucces();
    }
    Ref<IResultat> resultat;
    tableau->GetResultatFinal(resultat, AOption);
    return resultat;
}

template <class TXi, class T, class I>
Ref<IResultat> TServiceMaquette_<TXi, T, I>::SupprimerTableau(std::span<const uint32_t> ATableauMaquettes,
                                                              TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = this->DebuterOperation();
    return Boucle_(ATableauMaquettes, AOption, TypeOperationTableau::Suppression, [&](uint32_t ANumero) {
        VerifierDroitMaquettes();
        TServiceBase::VerifierSuppressionAutorisee(*FXi, ANumero);
        const std::unique_ptr<TTransactionPortee> transaction = this->DebuterTransaction(*FXi);
        FXi->Supprimer(ANumero);
        transaction->Valider();
    });
}

template <class TXi, class T, class I>
Ref<IResultat> TServiceMaquette_<TXi, T, I>::ModifierTableau_(std::span<const uint32_t> ANumeros,
                                                              TypeOptionOperationTableau AOption,
                                                              const std::function<bool(T&)>& AChangement) {
    const TOperationServiceBaseZV operation = this->DebuterOperation();
    return Boucle_(ANumeros, AOption, TypeOperationTableau::Modification, [&](uint32_t ANumero) {
        VerifierDroitMaquettes();
        TServiceBase::VerifierModificationAutorisee(*FXi, ANumero);
        T maquette = FXi->ArticleExistant(ANumero);
        if (AChangement(maquette))
            FXi->ModifierArticle(ANumero, maquette);
    });
}

template class TServiceMaquette_<TXiMaquetteBulletin, TypeMaquetteBulletin, IServiceMaquetteBulletin>;
template class TServiceMaquette_<TXiMaquetteReleve, TypeMaquetteReleve, IServiceMaquetteReleve>;

// --- Report cards ---

TServiceMaquetteBulletin::TServiceMaquetteBulletin(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase,
                                                   TBaseXiZV* ABaseXiZV)
    : TServiceMaquette_(AProxies, ANetBase, ABaseXiZV, ABaseXiZV->XiMaquetteBulletin) {}

void TServiceMaquetteBulletin::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMaquetteBulletin>();
    DeclarerNumeros(info.get(), QStringLiteral("ANumeroMaquetteBulletin"),
                    QStringLiteral("SupprimerTableau ModifierTitreTableau ModifierOptionEnteteEtablissementTableau ModifierNomEnteteTableau ModifierNumeroEnteteTableau AjouterOptionsAffichageEleveTableau EnleverOptionsAffichageEleveTableau AjouterOptionsAffichageDestinataireTableau EnleverOptionsAffichageDestinataireTableau AjouterOptionsAffichageMentionParticuliereTableau EnleverOptionsAffichageMentionParticuliereTableau ModifierLibelleMentionTableau ModifierLibelleAppreciationTableau ModifierLibelleCorrectionTableau ModifierLibelleMoyenneCorrigeeTableau AjouterOptionsAffichageServiceEtMoyenneTableau EnleverOptionsAffichageServiceEtMoyenneTableau AjouterOptionsAffichageQuelsServicesTableau EnleverOptionsAffichageQuelsServicesTableau AjouterOptionsAffichageQuelsSousServicesTableau EnleverOptionsAffichageQuelsSousServicesTableau AjouterOptionsAffichageVieScolaireTableau EnleverOptionsAffichageVieScolaireTableau AjouterOptionsAffichageAppreciationTableau EnleverOptionsAffichageAppreciationTableau ModifierAvecSignataireTableau ModifierNomSignataireTableau ModifierNumeroSignatureTableau").split(QLatin1Char(' ')));
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierTitreTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ATitre, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.Titre = ATitre.left(40);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierOptionEnteteEtablissementTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionEnteteEtablissement = AOptionEnteteEtablissement;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierNomEnteteTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomEntete, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.NomEntete = ANomEntete.left(30);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierNumeroEnteteTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        VerifierEntete(ANumeroEntete);
        A.NumeroEntete = ANumeroEntete;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::AjouterOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageEleve = A.OptionsAffichageEleve | AOptionsAffichageEleve;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::EnleverOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageEleve = A.OptionsAffichageEleve - AOptionsAffichageEleve;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::AjouterOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageDestinataire = A.OptionsAffichageDestinataire | AOptionsAffichageDestinataire;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::EnleverOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageDestinataire = A.OptionsAffichageDestinataire - AOptionsAffichageDestinataire;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::AjouterOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageMentionParticuliere = A.OptionsAffichageMentionParticuliere | AOptionsAffichageMentionParticuliere;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::EnleverOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageMentionParticuliere = A.OptionsAffichageMentionParticuliere - AOptionsAffichageMentionParticuliere;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierLibelleMentionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMention, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.LibelleMention = ALibelleMention.left(40);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierLibelleAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleAppreciation, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        if (ALibelleAppreciation.trimmed().isEmpty())
            return false;
        A.LibelleAppreciation = ALibelleAppreciation.left(40);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierLibelleCorrectionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleCorrection, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        if (ALibelleCorrection.trimmed().isEmpty())
            return false;
        A.LibelleCorrection = ALibelleCorrection.left(30);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierLibelleMoyenneCorrigeeTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMoyenneCorrigee, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        if (ALibelleMoyenneCorrigee.trimmed().isEmpty())
            return false;
        A.LibelleMoyenneCorrigee = ALibelleMoyenneCorrigee.left(30);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::AjouterOptionsAffichageServiceEtMoyenneTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionServiceEtMoyennePourBulletin& AOptionsAffichageServiceEtMoyenne, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageServiceEtMoyenne = A.OptionsAffichageServiceEtMoyenne | AOptionsAffichageServiceEtMoyenne;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::EnleverOptionsAffichageServiceEtMoyenneTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionServiceEtMoyennePourBulletin& AOptionsAffichageServiceEtMoyenne, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageServiceEtMoyenne = A.OptionsAffichageServiceEtMoyenne - AOptionsAffichageServiceEtMoyenne;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::AjouterOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageQuelsServices = A.OptionsAffichageQuelsServices | AOptionsAffichageQuelsServices;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::EnleverOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageQuelsServices = A.OptionsAffichageQuelsServices - AOptionsAffichageQuelsServices;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::AjouterOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageQuelsSousServices = A.OptionsAffichageQuelsSousServices | AOptionsAffichageQuelsSousServices;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::EnleverOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageQuelsSousServices = A.OptionsAffichageQuelsSousServices - AOptionsAffichageQuelsSousServices;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::AjouterOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageVieScolaire = A.OptionsAffichageVieScolaire | AOptionsAffichageVieScolaire;
        RetirerHeuresManquees(A.OptionsAffichageVieScolaire);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::EnleverOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageVieScolaire = A.OptionsAffichageVieScolaire - AOptionsAffichageVieScolaire;
        RetirerHeuresManquees(A.OptionsAffichageVieScolaire);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::AjouterOptionsAffichageAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAppreciationPourBulletin& AOptionsAffichageAppreciation, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageAppreciation = A.OptionsAffichageAppreciation | AOptionsAffichageAppreciation;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::EnleverOptionsAffichageAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAppreciationPourBulletin& AOptionsAffichageAppreciation, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.OptionsAffichageAppreciation = A.OptionsAffichageAppreciation - AOptionsAffichageAppreciation;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierAvecSignataireTableau(std::span<const uint32_t> ATableauMaquettes, bool AAvecSignataire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.AvecSignataire = AAvecSignataire;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierNomSignataireTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomSignataire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        A.NomSignataire = ANomSignataire.left(40);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteBulletin::ModifierNumeroSignatureTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroSignature, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteBulletin& A) {
        VerifierSignature(ANumeroSignature);
        A.NumeroSignature = ANumeroSignature;
        return true;
    });
}

// --- Transcripts ---

TServiceMaquetteReleve::TServiceMaquetteReleve(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase,
                                               TBaseXiZV* ABaseXiZV)
    : TServiceMaquette_(AProxies, ANetBase, ABaseXiZV, ABaseXiZV->XiMaquetteReleve) {}

void TServiceMaquetteReleve::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMaquetteReleve>();
    DeclarerNumeros(info.get(), QStringLiteral("ANumeroMaquetteReleve"),
                    QStringLiteral("SupprimerTableau ModifierTitreTableau ModifierOptionEnteteEtablissementTableau ModifierNomEnteteTableau ModifierNumeroEnteteTableau AjouterOptionsAffichageEleveTableau EnleverOptionsAffichageEleveTableau AjouterOptionsAffichageDestinataireTableau EnleverOptionsAffichageDestinataireTableau AjouterOptionsAffichageMentionParticuliereTableau EnleverOptionsAffichageMentionParticuliereTableau ModifierLibelleMentionTableau AjouterOptionsAffichageDevoirsTableau EnleverOptionsAffichageDevoirsTableau AjouterOptionsAffichageQuelsServicesTableau EnleverOptionsAffichageQuelsServicesTableau AjouterOptionsAffichageQuelsSousServicesTableau EnleverOptionsAffichageQuelsSousServicesTableau AjouterOptionsAffichageVieScolaireTableau EnleverOptionsAffichageVieScolaireTableau ModifierAvecSignataireTableau ModifierNomSignataireTableau ModifierNumeroSignatureTableau").split(QLatin1Char(' ')));
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

Ref<IResultat> TServiceMaquetteReleve::ModifierTitreTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ATitre, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.Titre = ATitre.left(40);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::ModifierOptionEnteteEtablissementTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionEnteteEtablissement = AOptionEnteteEtablissement;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::ModifierNomEnteteTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomEntete, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.NomEntete = ANomEntete.left(30);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::ModifierNumeroEnteteTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        VerifierEntete(ANumeroEntete);
        A.NumeroEntete = ANumeroEntete;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::AjouterOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageEleve = A.OptionsAffichageEleve | AOptionsAffichageEleve;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::EnleverOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageEleve = A.OptionsAffichageEleve - AOptionsAffichageEleve;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::AjouterOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageDestinataire = A.OptionsAffichageDestinataire | AOptionsAffichageDestinataire;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::EnleverOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageDestinataire = A.OptionsAffichageDestinataire - AOptionsAffichageDestinataire;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::AjouterOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageMentionParticuliere = A.OptionsAffichageMentionParticuliere | AOptionsAffichageMentionParticuliere;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::EnleverOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageMentionParticuliere = A.OptionsAffichageMentionParticuliere - AOptionsAffichageMentionParticuliere;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::ModifierLibelleMentionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMention, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.LibelleMention = ALibelleMention.left(40);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::AjouterOptionsAffichageDevoirsTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionDevoirsPourReleve& AOptionsAffichageDevoirs, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageDevoirs = A.OptionsAffichageDevoirs | AOptionsAffichageDevoirs;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::EnleverOptionsAffichageDevoirsTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionDevoirsPourReleve& AOptionsAffichageDevoirs, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageDevoirs = A.OptionsAffichageDevoirs - AOptionsAffichageDevoirs;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::AjouterOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageQuelsServices = A.OptionsAffichageQuelsServices | AOptionsAffichageQuelsServices;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::EnleverOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageQuelsServices = A.OptionsAffichageQuelsServices - AOptionsAffichageQuelsServices;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::AjouterOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageQuelsSousServices = A.OptionsAffichageQuelsSousServices | AOptionsAffichageQuelsSousServices;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::EnleverOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageQuelsSousServices = A.OptionsAffichageQuelsSousServices - AOptionsAffichageQuelsSousServices;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::AjouterOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageVieScolaire = A.OptionsAffichageVieScolaire | AOptionsAffichageVieScolaire;
        RetirerHeuresManquees(A.OptionsAffichageVieScolaire);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::EnleverOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.OptionsAffichageVieScolaire = A.OptionsAffichageVieScolaire - AOptionsAffichageVieScolaire;
        RetirerHeuresManquees(A.OptionsAffichageVieScolaire);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::ModifierAvecSignataireTableau(std::span<const uint32_t> ATableauMaquettes, bool AAvecSignataire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.AvecSignataire = AAvecSignataire;
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::ModifierNomSignataireTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomSignataire, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        A.NomSignataire = ANomSignataire.left(40);
        return true;
    });
}

Ref<IResultat> TServiceMaquetteReleve::ModifierNumeroSignatureTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroSignature, TypeOptionOperationTableau AOption) {
    return ModifierTableau_(ATableauMaquettes, AOption, [&](TypeMaquetteReleve& A) {
        VerifierSignature(ANumeroSignature);
        A.NumeroSignature = ANumeroSignature;
        return true;
    });
}

} // namespace zv
