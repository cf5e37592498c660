#include "preferences/clients/clientseleves.h"

#include "model/base/basexizv.h"
#include "model/people/eleves.h"

namespace zv {

Ref<IServiceEleve> ServiceEleveDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceEleve>(ABase);
}

Ref<IServiceResponsable> ServiceResponsableDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceResponsable>(ABase);
}

namespace clientseleves {

using I = IServiceEleve;

bool Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe) {
    try {
        return RoutineCreationAvecCourant<I>(*BaseXiZVOuverte().XiEleve, [&](I& s, uint32_t& ANumeroCree) {
            s.Creer(ANom, APrenom, ADate, ASexe, ANumeroCree);
        });
    } catch (...) {
        return false;
    }
}

bool ModifierNumeroNational(uint32_t AEleve, const QString& ANumeroNational) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierNumeroNational(AEleve, ANumeroNational); });
}

bool ModifierNumeroSecuriteS(uint32_t AEleve, const QString& ANumeroSecuriteS) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierNumeroSecuriteS(AEleve, ANumeroSecuriteS); });
}

bool ModifierCleSecuriteS(uint32_t AEleve, const QString& ACleSecuriteS) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierCleSecuriteS(AEleve, ACleSecuriteS); });
}

bool ModifierCommentaire(uint32_t AEleve, const QString& ACommentaire) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierCommentaire(AEleve, ACommentaire); });
}

bool ModifierNumeroContrat(uint32_t AEleve, const QString& ANumeroContrat) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierNumeroContrat(AEleve, ANumeroContrat); });
}

bool ModifierReceptionSMS(uint32_t AEleve, bool AAvecReceptionSMS, QString& AMessage) {
    return RoutineMessage<I>(AMessage, [&](I& s) { return s.ModifierReceptionSMS(AEleve, AAvecReceptionSMS); });
}

bool ModifierReceptionSMS(uint32_t AEleve, bool AAvecReceptionSMS) {
    QString message;
    return ModifierReceptionSMS(AEleve, AAvecReceptionSMS, message);
}

bool ModifierReceptionSMSTableau(const QList<uint32_t>& AEleves, bool AAvecReceptionSMS, QString& ASynthese) {
    return RoutineSynthese<I>(AEleves, ASynthese, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierReceptionSMSTableau(SpanDe(AEleves), AAvecReceptionSMS, AOption);
    });
}

bool ModifierLieuTableau(const QList<uint32_t>& AEleves, uint32_t ALieu) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierLieuTableau(SpanDe(AEleves), ALieu, AOption);
    });
}

bool ModifierPaysTableau(const QList<uint32_t>& AEleves, uint32_t APays) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierPaysTableau(SpanDe(AEleves), APays, AOption);
    });
}

bool ModifierSexeTableau(const QList<uint32_t>& AEleves, bool ASexe) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierSexeTableau(SpanDe(AEleves), ASexe, AOption);
    });
}

bool ModifierRedoublantTableau(const QList<uint32_t>& AEleves, bool ARedoublant) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierRedoublantTableau(SpanDe(AEleves), ARedoublant, AOption);
    });
}

bool ModifierModaliteAdmissionTableau(const QList<uint32_t>& AEleves, uint32_t AModalite) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierModaliteAdmissionTableau(SpanDe(AEleves), AModalite, AOption);
    });
}

bool ModifierMotDePasseDuTableau(const QList<uint32_t>& AEleves, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierMotDePasseDuTableau(SpanDe(AEleves), AMotDePasse, AMasquerMDP, AOption);
    });
}

bool ModifierProprioTableau(const QList<uint32_t>& AEleves, uint32_t ACopieUtilisateur) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProprioTableau(SpanDe(AEleves), ACopieUtilisateur, AOption);
    });
}

bool EffacerIdentifiantTableau(const QList<uint32_t>& AEleves) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.EffacerIdentifiantTableau(SpanDe(AEleves), AOption);
    });
}

bool ModifierPublicationTableau(const QList<uint32_t>& AEleves, bool AEstPublie) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierPublicationTableau(SpanDe(AEleves), AEstPublie, AOption);
    });
}

bool EffacerIdentifiantCASTableau(const QList<uint32_t>& AEleves) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.EffacerIdentifiantCASTableau(SpanDe(AEleves), AOption);
    });
}

bool ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const QList<uint32_t>& AEleves, bool ADestinataireEnvoiInfo) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(SpanDe(AEleves), ADestinataireEnvoiInfo, AOption);
    });
}

bool SupprimerTableau(const QList<uint32_t>& AEleves) {
    return RoutineTableau<I>(AEleves, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerTableau(SpanDe(AEleves), AOption);
    });
}

bool SupprimerTous() {
    return RoutineJugee<I>([&](I& s) { return s.SupprimerTous(OOT_ContinuerSiErreur); });
}

bool ModifierNom(uint32_t AEleve, const QString& ANom) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierNom(AEleve, ANom); });
}

bool ModifierNomJF(uint32_t AEleve, const QString& ANomJF) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierNomJF(AEleve, ANomJF); });
}

bool ModifierPrenom(uint32_t AEleve, const QString& APrenom) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierPrenom(AEleve, APrenom); });
}

bool ModifierCotisation(uint32_t AEleve, TypeCotisation ACotisation) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierCotisation(AEleve, ACotisation); });
}

bool ModifierAssurance(uint32_t AEleve, uint32_t AAssurance) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierAssurance(AEleve, AAssurance); });
}

bool ModifierMutuelle(uint32_t AEleve, uint32_t AMutuelle) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierMutuelle(AEleve, AMutuelle); });
}

bool ModifierMotifCotisation(uint32_t AEleve, uint32_t AMotifCotisation) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierMotifCotisation(AEleve, AMotifCotisation); });
}

bool ModifierDate(uint32_t AEleve, TDateTime ADate) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierDate(AEleve, ADate); });
}

bool ModifierCivilite(uint32_t AEleve, uint32_t ACivilite) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierCivilite(AEleve, ACivilite); });
}

bool ModifierLieu(uint32_t AEleve, uint32_t ALieu) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierLieu(AEleve, ALieu); });
}

bool ModifierPays(uint32_t AEleve, uint32_t APays) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierPays(AEleve, APays); });
}

bool ModifierSexe(uint32_t AEleve, bool ASexe) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierSexe(AEleve, ASexe); });
}

bool ModifierCursus(uint32_t AEleve, const QString& ACursus) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierCursus(AEleve, ACursus); });
}

bool ModifierRedoublant(uint32_t AEleve, bool ARedoublant) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierRedoublant(AEleve, ARedoublant); });
}

bool ModifierModaliteAdmission(uint32_t AEleve, uint32_t AModaliteAdmission) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierModaliteAdmission(AEleve, AModaliteAdmission); });
}

bool ModifierEmail(uint32_t AEleve, const QString& AEmail) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierEmail(AEleve, AEmail); });
}

bool ModifierMotDePasse(uint32_t AEleve, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierMotDePasse(AEleve, AMotDePasse, AMasquerMDP); });
}

bool ModifierIdentifiantConnexion(uint32_t AEleve, const TypeLoginChiffre& AIdentifiant) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierIdentifiantConnexion(AEleve, AIdentifiant); });
}

bool ModifierAdresse1(uint32_t AEleve, const QString& AAdresse1) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierAdresse1(AEleve, AAdresse1); });
}

bool ModifierAdresse2(uint32_t AEleve, const QString& AAdresse2) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierAdresse2(AEleve, AAdresse2); });
}

bool ModifierAdresse3(uint32_t AEleve, const QString& AAdresse3) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierAdresse3(AEleve, AAdresse3); });
}

bool ModifierAdresse4(uint32_t AEleve, const QString& AAdresse4) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierAdresse4(AEleve, AAdresse4); });
}

bool ModifierCodePostal(uint32_t AEleve, const QString& ACodePostal) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierCodePostal(AEleve, ACodePostal); });
}

bool ModifierVille(uint32_t AEleve, uint32_t AVille) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierVille(AEleve, AVille); });
}

bool ModifierProvinceAdresse(uint32_t AEleve, uint32_t AProvince) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierProvinceAdresse(AEleve, AProvince); });
}

bool ModifierPaysAdresse(uint32_t AEleve, uint32_t APays) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierPaysAdresse(AEleve, APays); });
}

bool ModifierTelephoneFixe(uint32_t AEleve, const QString& ATelephoneFixe) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierTelephoneFixe(AEleve, ATelephoneFixe); });
}

bool ModifierTelephonePortable(uint32_t AEleve, const QString& ATelephonePortable) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierTelephonePortable(AEleve, ATelephonePortable); });
}

bool ModifierTelephonePortableIndicatif(uint32_t AEleve, const QString& AIndicatif) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierTelephonePortableIndicatif(AEleve, AIndicatif); });
}

bool ModifierIdentifiant(uint32_t AEleve, const QString& AIdentifiant) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierIdentifiant(AEleve, AIdentifiant); });
}

bool ModifierPublication(uint32_t AEleve, bool AEstPublie) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierPublication(AEleve, AEstPublie); });
}

bool ModifierIdentifiantCAS(uint32_t AEleve, const TypeLoginChiffre& AIdentifiantCAS) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierIdentifiantCAS(AEleve, AIdentifiantCAS); });
}

bool ModifierDestinataireEnvoiInfo(uint32_t AEleve, bool ADestinataireEnvoiInfo) {
    return RoutineSimple<I>([&](I& s) { return s.ModifierDestinataireEnvoiInfo(AEleve, ADestinataireEnvoiInfo); });
}

} // namespace clientseleves

namespace clientsresponsables {

using I = IServiceResponsable;

uint32_t CreerSurModele(const TypeResponsable& AResponsable) {
    uint32_t numero = 0;
    TypeResponsable modele = AResponsable;
    if (!RoutineSimple<I>([&](I& s) { s.CreerSurModele(modele, numero); }))
        return 0;
    return numero;
}

bool Modifier(uint32_t AResponsable, const TypeResponsable& AValeurs) {
    TypeResponsable valeurs = AValeurs;
    return RoutineSimple<I>([&](I& s) { s.Modifier(AResponsable, valeurs); });
}

bool ModifierDestinataireEnvoiInfo(uint32_t AResponsable, bool ADestinataireEnvoiInfo) {
    return RoutineSimple<I>([&](I& s) { s.ModifierDestinataireEnvoiInfo(AResponsable, ADestinataireEnvoiInfo); });
}

bool ModifierIdentifiantConnexion(uint32_t AResponsable, const TypeLoginChiffre& AIdentifiant) {
    return RoutineSimple<I>([&](I& s) { s.ModifierIdentifiantConnexion(AResponsable, AIdentifiant); });
}

bool ModifierAutorisationSMS(uint32_t AResponsable, bool AAutorisationSMS, QString& AMessage) {
    return RoutineMessage<I>(AMessage, [&](I& s) { return s.ModifierAutorisationSMS(AResponsable, AAutorisationSMS); });
}

bool ModifierAutorisationSMSTableau(const QList<uint32_t>& AResponsables, bool AAutorisationSMS, QString& ASynthese) {
    return RoutineSynthese<I>(AResponsables, ASynthese, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierAutorisationSMSTableau(SpanDe(AResponsables), AAutorisationSMS, AOption);
    });
}

bool ModifierTelephonePortableIndicatifTableau(const QList<uint32_t>& AResponsables, const QString& AIndicatif) {
    return RoutineTableau<I>(AResponsables, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierTelephonePortableIndicatifTableau(SpanDe(AResponsables), AIndicatif, AOption);
    });
}

bool ModifierDestinataireEnvoiInfoTableau(const QList<uint32_t>& AResponsables, bool ADestinataireEnvoiInfo) {
    return RoutineTableau<I>(AResponsables, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierDestinataireEnvoiInfoTableau(SpanDe(AResponsables), ADestinataireEnvoiInfo, AOption);
    });
}

bool ModifierMotDePasseDuTableau(const QList<uint32_t>& AResponsables, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) {
    return RoutineTableau<I>(AResponsables, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierMotDePasseDuTableau(SpanDe(AResponsables), AMotDePasse, AMasquerMDP, AOption);
    });
}

bool EffacerIdentifiantCASTableau(const QList<uint32_t>& AResponsables) {
    return RoutineTableau<I>(AResponsables, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.EffacerIdentifiantCASTableau(SpanDe(AResponsables), AOption);
    });
}

bool SupprimerTableau(const QList<uint32_t>& AResponsables) {
    return RoutineTableau<I>(AResponsables, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerTableau(SpanDe(AResponsables), AOption);
    });
}

} // namespace clientsresponsables
} // namespace zv
