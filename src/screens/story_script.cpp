/*
 * Holds the conversations around the story levels and hands out one of them for a level and a
 * kind. The lines are constant arrays, a Chapter groups three of them, and kChapters is indexed by
 * level, so a request is one range check, one lookup and one switch. The arrays, names and texts
 * live as long as the program, so a caller may keep the returned span without copying the lines.
 */
#include "screens/story_script.h"

namespace glovane {
namespace {

// The story lines copy these speakers, so a name or portrait changed here changes in each line
// that uses the constant.
constexpr Speaker kRiley{"Riley", "Dr_Riley.png"};
constexpr Speaker kMac{"Mac", "Dr_mac.png"};
constexpr Speaker kStuart{"Stuart", "Dr_Stuart.png"};
constexpr Speaker kStacy{"Stacy", "TrustyStacy.png"};
// Must stand after kMac, whose portrait it takes; a new picture for him then reaches both names.
// The patient conversations use this speaker, the team's use kMac.
constexpr Speaker kDoctor{"Doctor", kMac.portrait};  // Mac, as his patients know him.
// From here to kKiara the patients stand in level order, Kate at level 0 and Kiara at level 6. The
// digit in a file name is not the level: Kate has ConvoPatient6.png.
constexpr Speaker kKate{"Kate", "ConvoPatient6.png"};
constexpr Speaker kPaul{"Paul", "ConvoPatient7.png"};
constexpr Speaker kWilliam{"William", "ConvoPatient2.png"};
constexpr Speaker kLily{"Lily", "ConvoPatient1.png"};
constexpr Speaker kBetty{"Betty", "ConvoPatient0.png"};
constexpr Speaker kJack{"Jack", "ConvoPatient3.png"};
constexpr Speaker kKiara{"Kiara", "ConvoPatient4.png"};

// Level 0: Mac's first day. Riley expects the worst.
constexpr StoryLine kKneeHospital[] = {
    {kRiley, "Last time I was stuck with an unqualified surgeon. And he messed up in the operating room."},
    {kMac, "Good morning to you too, Dr Riley. I'm Mac. It's my first day."},
    {kRiley, "I know. Your coat still has the creases from the packet."},
    {kMac, "The coat is new, but the hands have had years of practice."},
    {kRiley, "We'll see. Kate is waiting with a worn-out knee. I'll watch every move."},
    {kMac, "Good. I do my best work with an audience."},
};
// The array takes its length from its lines, here eight, and the span in kChapters picks that
// length up, so lines can be added or removed without changing a count elsewhere.
constexpr StoryLine kKneeDoctor[] = {
    {kDoctor, "Hello."},
    {kKate, "Hello, Doctor. Forgive me if I don't hurry. It's this knee."},
    {kDoctor, "Take your time, Kate. When does it hurt the most?"},
    {kKate, "On the stairs. I taught dancing for forty years, and now I creak!"},
    {kDoctor, "The joint has worn down. We can give it a smooth new surface."},
    {kKate, "My granddaughter marries in June. Will I dance by then?"},
    {kDoctor, "Do your exercises and you'll be the last to sit down."},
    {kKate, "Then what are we waiting for?"},
};
// The advice about closer stitches returns in kHandEnd, where Mac says that he has followed it, so
// the two texts have to be changed together.
constexpr StoryLine kKneeEnd[] = {
    {kRiley, "Well! It's not bad. But you could have performed it better."},
    {kMac, "Tell me how, and next time I will."},
    {kRiley, "Hm. Most newcomers argue. Keep your stitches closer together."},
    {kMac, "Closer together. I'm writing that down."},
};

// Level 1: Stuart takes a chance on him.
constexpr StoryLine kHeartHospital[] = {
    {kRiley, "Paul's heart can't wait, Stuart. When can you operate?"},
    {kStuart, "Not today, with this sprained thumb. I thought of young Mac."},
    {kMac, "Me? I've read Paul's notes three times. I'm ready."},
    {kStuart, "Three times! That's twice more than I ever read anything."},
    {kRiley, "One knee doesn't make him a heart surgeon."},
    {kStuart, "Somebody once took a chance on you, Riley. Scrub in, Mac."},
};
// The one patient conversation that the patient opens; a reader of the lines cannot take the first
// speaker to be the doctor.
constexpr StoryLine kHeartDoctor[] = {
    {kPaul, "Doctor, my chest goes tight whenever I carry the post uphill."},
    {kDoctor, "Your heart isn't getting all the blood it needs, Paul."},
    {kPaul, "Thirty years a postman, and now my own deliveries are late."},
    {kDoctor, "Just so. We'll operate and get them running on time again."},
    {kPaul, "I don't mind telling you, I'm a bit frightened."},
    {kDoctor, "Anyone would be. I'll be right here when you wake up."},
};
// Stuart is named here but does not speak. Names inside a text are plain characters, so changing a
// Speaker constant leaves them as they are.
constexpr StoryLine kHeartEnd[] = {
    {kMac, "A strong, steady beat. Paul is going to be fine."},
    {kRiley, "Your hands didn't shake once."},
    {kMac, "My knees did all the shaking for them."},
    {kRiley, "So did mine, the first time. Don't you dare tell Stuart."},
};

// Level 2: he trusts his own judgement.
constexpr StoryLine kAppendixHospital[] = {
    {kMac, "Dr Riley, I'm worried about William, the student in bed two."},
    {kRiley, "The tummy ache? He ate a whole pizza at midnight."},
    {kMac, "But the pain has moved down to the right, and he has a fever."},
    {kRiley, "You suspect his appendix. Can you prove it?"},
    {kMac, "A blood test will tell us. I'll count the white cells myself."},
    {kRiley, "Do that. If you're right, the operation is yours."},
};
// The longest conversation, with eleven lines. The pizza and the blood test were first mentioned
// in kAppendixHospital, so this one makes sense only after it.
constexpr StoryLine kAppendixDoctor[] = {
    {kDoctor, "Hello, William. Show me where it hurts."},
    {kWilliam, "Down here, on the right. Ow! Even talking hurts."},
    {kDoctor, "When did it start?"},
    {kWilliam, "Last night. I've been hot and queasy ever since."},
    {kDoctor, "I think your appendix is inflamed. A blood test will make sure."},
    {kWilliam, "So it wasn't the pizza?"},
    {kDoctor, "The pizza is innocent. But the appendix may have to come out."},
    {kWilliam, "Come out? Don't I need it for anything?"},
    {kDoctor, "You'll never miss it. You may miss Friday's exam, though."},
    {kWilliam, "Really? I'm feeling better about this already."},
    {kDoctor, "I thought you might. Let's roll up that sleeve."},
};
// Mac's last line holds only while Riley calls him neither Dr nor Doctor in the conversations
// before this one; keep that in mind when rewording them.
constexpr StoryLine kAppendixEnd[] = {
    {kRiley, "Another hour and that appendix would have burst."},
    {kMac, "I'm just glad we looked twice."},
    {kRiley, "You looked twice. I blamed the pizza. Well spotted, Dr Mac."},
    {kMac, "That's the first time you've called me Doctor!"},
};

// Level 3: he has a way with frightened patients.
constexpr StoryLine kLegHospital[] = {
    {kStuart, "Mac! A young footballer has just come in with a broken leg."},
    {kMac, "I've seen the X-ray. The bone needs setting and fixing in place."},
    {kStuart, "That's the easy part. Lily won't let any of us near her."},
    {kMac, "I broke my own leg at her age. I remember how scary it was."},
    {kStuart, "Did you, now? Scoring a glorious goal?"},
    {kMac, "Falling off the team bus. Let me talk to her."},
};
// Nine lines, so the doctor both opens and closes. His question about the goal has to come before
// any talk of treatment, because kLegEnd looks back on that order.
constexpr StoryLine kLegDoctor[] = {
    {kDoctor, "You must be Lily. I hear that was quite a match."},
    {kLily, "Don't touch my leg! It went crack, and it really hurts."},
    {kDoctor, "Hands in my pockets, see? First things first: did you score?"},
    {kLily, "Top corner. In the very last minute."},
    {kDoctor, "Then that leg deserves the best. We'll make the bone straight again."},
    {kLily, "Will I feel it? Will I ever play again?"},
    {kDoctor, "You'll sleep right through it, and be back next season."},
    {kLily, "All right. But you have to sign my cast."},
    {kDoctor, "It's a deal, champion."},
};
// Mac's explanation sums up kLegDoctor, where he asks whether Lily scored before he says how the
// leg will be mended.
constexpr StoryLine kLegEnd[] = {
    {kMac, "The bone is straight, and Lily is already asking for her boots."},
    {kRiley, "Three doctors tried to calm that child. How did you do it?"},
    {kMac, "I asked about the goal before I asked about the leg."},
    {kRiley, "I've been here twenty years, and I may just borrow that."},
};

// Level 4: the team starts to ask for him.
constexpr StoryLine kHandHospital[] = {
    {kStacy, "Mac, there you are! Betty from the bakery has broken her hand."},
    {kMac, "Those are tiny bones, Stacy. Isn't that Dr Riley's field?"},
    {kStacy, "It is. And guess whose name she put on the list."},
    {kMac, "Mine? There must be some mistake."},
    {kRiley, "I don't make mistakes. It needs a delicate touch, and you have one."},
    {kStacy, "A compliment! I'm marking this day on the calendar."},
};
// The buns that Betty promises here are the ones that arrive in kHandEnd.
constexpr StoryLine kHandDoctor[] = {
    {kDoctor, "Good morning, Betty. What has happened to that hand?"},
    {kBetty, "A sack of flour fell off the top shelf, and I tried to catch it."},
    {kDoctor, "Can you move your fingers for me?"},
    {kBetty, "Ooh! Not a bit. It's puffed up like a loaf."},
    {kDoctor, "A bone is broken. We'll line it up and hold it while it heals."},
    {kBetty, "But who will knead my dough? The whole street needs breakfast!"},
    {kDoctor, "Give it six weeks. Until then, you give the orders."},
    {kBetty, "Oh, I'm good at that. Mend it, and there are buns in it for you."},
    {kDoctor, "The best fee I've been offered all year. Let's begin."},
};
// Mac's remark about the stitches answers Riley's advice from kKneeEnd, four levels earlier.
constexpr StoryLine kHandEnd[] = {
    {kRiley, "Every piece in its place. I couldn't have set it better myself."},
    {kMac, "I kept the stitches closer together, too."},
    {kRiley, "I noticed. Betty's family sent buns. I saved you the big one."},
    {kMac, "Now I know I'm getting somewhere."},
};

// Level 5: Riley stops watching over his shoulder.
constexpr StoryLine kStomachHospital[] = {
    {kRiley, "Look at this X-ray, Mac, and tell me what you see."},
    {kMac, "A stomach, and something small and round. Is that a coin?"},
    {kRiley, "It is. Jack, aged eight, is learning to be a magician."},
    {kMac, "And it won't come out by itself. I'll find it with the camera."},
    {kRiley, "Just what I'd do. You won't need me watching this time."},
    {kMac, "Really? I'd almost got used to the frown."},
};
// The team has already seen the coin on the X-ray in kStomachHospital, so the doctor is playing
// along when he asks where it is hidden.
constexpr StoryLine kStomachDoctor[] = {
    {kDoctor, "So you're the Amazing Jack. How is that tummy?"},
    {kJack, "It aches. I made a coin disappear."},
    {kDoctor, "Very impressive. Where did you hide it?"},
    {kJack, "In my mouth. Then I got the hiccups."},
    {kDoctor, "I know a trick too. You fall asleep, and I make it appear again."},
    {kJack, "Wow! Can I keep it? It's all my pocket money."},
    {kDoctor, "Of course, if you promise to use your sleeve next time."},
    {kJack, "Magician's promise!"},
};
// Riley's cup of tea follows from kStomachHospital, where he says that Mac won't need him
// watching.
constexpr StoryLine kStomachEnd[] = {
    {kRiley, "I hear the coin is out and the magician is awake."},
    {kMac, "He wants to saw Dr Stuart in half next."},
    {kRiley, "I drank a whole cup of tea while you worked, and never worried once."},
    {kMac, "From you, that's better than a medal."},
};

// Level 6: he leads, and Riley assists.
constexpr StoryLine kSpineHospital[] = {
    {kRiley, "Kiara's spine curves more each year. It's our hardest case yet."},
    {kMac, "Eight screws and two rods. I'd be proud to assist you."},
    {kRiley, "No, Mac. You will lead, and I will assist you."},
    {kMac, "Me? On my first day you didn't trust me with a knee."},
    {kRiley, "On your first day I didn't know you. Now I do."},
    {kMac, "Then let's help her stand tall. Together."},
};
// The two rods are also counted in kSpineHospital; the number stands in both texts and has to
// agree.
constexpr StoryLine kSpineDoctor[] = {
    {kDoctor, "Hello, Kiara. How is your back today?"},
    {kKiara, "Sore. I can't get through one violin lesson, even with the brace."},
    {kDoctor, "Your spine bends sideways, like an S. It's called scoliosis."},
    {kKiara, "Is that why one shoulder is higher than the other?"},
    {kDoctor, "Yes. Two slim rods will ease it straight and keep it there."},
    {kKiara, "Will I be able to play in the winter concert?"},
    {kDoctor, "You will, and you'll be a little taller for it."},
    {kKiara, "Taller than my brother? I'm ready!"},
};
// Five lines, where the other closing conversations have four, so the number of lines must be read
// from the span and not assumed.
constexpr StoryLine kSpineEnd[] = {
    {kRiley, "Straight as a ruler. That's the finest work I've seen in years."},
    {kMac, "I had a very good assistant."},
    {kRiley, "I was hard on you when you came, Mac. I was wrong."},
    {kMac, "You made me a better surgeon. I wouldn't change a day of it."},
    {kRiley, "Welcome to the team. Now come along: the waiting room is full!"},
};

// The three conversations of one level, as views of the arrays above. Spans let arrays of
// different lengths share a type: they run from four lines to eleven, and each span carries its
// own count.
struct Chapter {
    std::span<const StoryLine> hospital;
    std::span<const StoryLine> doctor;
    std::span<const StoryLine> end;
};

// The row's position is the level, so the order matters: row 3 is the leg. An extra row does not
// compile until kStoryLevelCount is raised, but raising the constant without adding a row does
// compile, and the new level then has three empty conversations.
constexpr Chapter kChapters[kStoryLevelCount] = {
    {.hospital = kKneeHospital, .doctor = kKneeDoctor, .end = kKneeEnd},
    {.hospital = kHeartHospital, .doctor = kHeartDoctor, .end = kHeartEnd},
    {.hospital = kAppendixHospital, .doctor = kAppendixDoctor, .end = kAppendixEnd},
    {.hospital = kLegHospital, .doctor = kLegDoctor, .end = kLegEnd},
    {.hospital = kHandHospital, .doctor = kHandDoctor, .end = kHandEnd},
    {.hospital = kStomachHospital, .doctor = kStomachDoctor, .end = kStomachEnd},
    {.hospital = kSpineHospital, .doctor = kSpineDoctor, .end = kSpineEnd},
};

}  // namespace

// The level picks the row and the kind picks the span in it. For Doctor at level 2, the check
// passes as 2 lies between 0 and 6, the third row is taken, and the result is kAppendixDoctor with
// its eleven lines.
std::span<const StoryLine> storyLines(StoryKind kind, int level) {
    // Has to come before the lookup, since reading outside kChapters is undefined behaviour.
    // Levels -1 and 7 both get an empty span, which a caller can loop over without a special case.
    if (level < 0 || level >= kStoryLevelCount) return {};
    const Chapter& chapter = kChapters[level];
    switch (kind) {
        case StoryKind::Hospital:
            return chapter.hospital;
        case StoryKind::Doctor:
            return chapter.doctor;
        case StoryKind::End:
            return chapter.end;
    }
    // Reached only by a kind that is none of the three enumerators, such as a cast number; without
    // it the function would end with no value.
    return {};
}

}  // namespace glovane
