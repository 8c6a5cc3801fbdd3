"""The players' voices: every table line in each of the six voice sets, the greetings and the settings' samples."""

import re
import subprocess
from collections import namedtuple
from functools import partial

import numpy as np

import synth

Voice = namedtuple("Voice", "variant pitch speed treatment")

VOICES = {
    "man1": Voice("m3", 42, 170, "bass +2 equalizer 2500 1q +3"),  # steady
    "man2": Voice("m1", 22, 148, "pitch -170 overdrive 5 bass +4 treble -2"),  # old and gruff
    "man3": Voice("m2", 68, 190, "pitch 110 highpass 130 equalizer 3200 1q +3"),  # young and quick
    "woman1": Voice("f2", 52, 168, "highpass 140 equalizer 3000 1q +2"),  # composed
    "woman2": Voice("f5", 34, 150, "highpass 110 equalizer 400 1q +2 treble -3"),  # low and slow
    "woman3": Voice("f3", 68, 186, "pitch 260 highpass 200 treble +1"),  # bright and playful
}

# A mood shifts the pitch and the speed.
PLAIN, GLAD, SAD = (0, 0), (12, 6), (-10, -16)

# A path with several lines is numbered from 1.
LINES = {
    "/etc/roomin": (PLAIN, "한 판 해 볼까요?", "잘 부탁합니다!"),
    "/etc/goodcard": (GLAD, "느낌 좋은데!", "시작이 좋아!"),
    "/etc/gwang": (GLAD, "광이다!", "광 떴다!"),
    "/etc/goodjokbo1": (GLAD, "벌써 붙었네!"),
    "/etc/hopen": (PLAIN, "어디 보자.", "제발, 제발!", "붙어라!", "한 장만 와라!"),
    "/etc/hopengood": (GLAD, "왔다! 대박이다!", "그렇지! 땡이다!", "좋았어!", "해 볼 만한데?"),
    "/etc/hopenbad": (SAD, "에이, 안 붙네."),
    "/etc/49in": (PLAIN, "다시 붙어 봅시다!"),
    "/etc/ddangmoneywin": (GLAD, "땡값도 주셔야죠!"),
    "/etc/ddangmoneylose": (SAD, "땡값까지 나가네."),
    "/etc/dwin": (GLAD, "다들 죽었네?"),
    "/etc/swin": (PLAIN, "작아도 좋아.", "간식 값은 벌었네.", "티끌 모아 태산!"),
    "/etc/win": (GLAD, "이겼다!", "이 판은 내 거!", "잘 먹겠습니다!"),
    "/etc/bwin": (GLAD, "대박 났다!", "이게 다 얼마야!", "얼씨구, 좋다!"),
    "/etc/slose": (PLAIN, "이 정도쯤이야.", "다음 판 갑시다.", "몸만 풀었네."),
    "/etc/lose": (SAD, "아, 졌네.", "아깝다.", "오늘 안 풀리네."),
    "/etc/blose": (SAD, "아이고, 내 돈!", "이럴 수가!", "너무 크게 잃었네."),
    "/etc/allinlose": (SAD, "다 털렸네.", "빈손이 됐구나.", "한 푼도 안 남았어."),
    "/betting/allin": (GLAD, "올인!", "다 걸어!"),
    "/betting/bbing": (PLAIN, "삥!"),
    "/betting/ddadang": (GLAD, "따당!"),
    "/betting/half": (GLAD, "하프!", "하프 갑니다!", "받고, 하프!"),
    "/betting/quarter": (PLAIN, "쿼터!", "쿼터 갑니다!"),
    "/betting/call": (PLAIN, "콜!", "받았어요!", "따라갑니다!"),
    "/betting/check": (PLAIN, "체크.", "일단 체크."),
    "/betting/die": (SAD, "다이.", "죽어요.", "이번엔 접자."),
    "/betting/dieResultOtherGood": (PLAIN, "휴, 죽길 잘했네."),
    "/jokbo/point0": (SAD, "망통."),
    "/jokbo/point9": (PLAIN, "갑오!"),
    "/jokbo/point40": (PLAIN, "세륙!"),
    "/jokbo/point49": (PLAIN, "구사!"),
    "/jokbo/point50": (PLAIN, "장사!"),
    "/jokbo/point60": (PLAIN, "장삥!"),
    "/jokbo/point70": (PLAIN, "구삥!"),
    "/jokbo/point80": (PLAIN, "독사!"),
    "/jokbo/point90": (GLAD, "알리!"),
    "/jokbo/point94": (PLAIN, "멍텅구리 구사!"),
    "/jokbo/point1000_": (GLAD, "장땡이다!", "장땡이요!"),
    "/jokbo/point1200_": (GLAD, "삼팔 광땡!", "삼팔 광땡이다!"),
    "/jokbo/point-1": (PLAIN, "땡잡이."),
    "/jokbo/point-1_win": (GLAD, "땡 잡았다!"),
    "/jokbo/point-1_lose": (SAD, "못 잡겠네."),
    "/jokbo/point-10": (PLAIN, "암행어사."),
    "/jokbo/point-10_win": (GLAD, "암행어사 출두요!"),
    "/emo/emo4_": (GLAD, "크크크크크!", "하하하하!", "히히히히!", "호호호호!"),
}
POINTS = dict(enumerate("한 두 세 네 다섯 여섯 일곱 여덟".split(), 1))
PAIRS = {100 * month: f"{word}땡" for month, word in enumerate("일이삼사오육칠팔구장", 1)}
PAIRS |= {1100: "일삼 광땡", 1150: "일팔 광땡", 1200: "삼팔 광땡"}

# The quick chat as its balloons word it, in the order of VOICES. Phrase 4, the laugh, is in LINES.
CHAT = {
    1: (GLAD, "반갑다!", "다들 헬로우여!", "반갑습니다!", "안녕하세요!", "만나서 반가워요~", "처음 뵙겠습니당~"),
    2: (PLAIN, "답답해 죽겠네~~", "거! 밤새겄소..", "빨리 좀 합시다!",
        "게임 중에 뭐하세요?", "어디 가셨나요?", "아~~~ 답답해!"),
    3: (SAD, *["ㅠㅠ"] * 6),
    5: (GLAD, "고맙네!", "땡큐요!", "고맙습니다!", "감사합니다!", "감사해요~", "고마워여"),
    6: (SAD, "미안하네!", "거 미안하게 됐소!", "죄송합니다!", "사과드릴게요!", "잘못 했어요~", "헛 미안해요~"),
    7: (PLAIN, "거! 살살 좀! 합시다!", "어휴 무섭다 무서워", "넘 키우신거 아닌가요",
        "살살 부탁드립니다~", "그만 좀 키워요~", "살살 좀 해요!"),
    8: (PLAIN, "잘가십쇼!", "멀리는 안나갑니다~", "자알~ 가세요~", "안녕히 가세요~", "이따 봬요~", "또 봐요~"),
    9: (PLAIN, "자신있으면 따라와요", "판돈 한번 키워보시죠", "덤벼 보시죠!",
        "전 이미 떳습니다!", "이따가 놀라실걸요?", "저 장난 아니에요~"),
    10: (GLAD, "정말 대단하군!", "어마 어마 하구만!", "감탄이 절로 나네요!",
         "놀랍네요!", "와~ 엄청나네요", "헛 대단하네요!"),
    11: (GLAD, "아니 이게 뭐야!", "이것이 무슨 상황이여", "당황스럽군요",
         "이건 뭐에요?", "이게.. 아닌데ㅠ", "허어엇???"),
    12: (PLAIN, "이런 젠장!", "이건 좀 거슬리네!", "이건 화나네요!",
         "적당히 좀 하시죠?", "이건 참기 힘드네요", "너무하네요 너무해!"),
}

GREETINGS = (
    ("woman1", "어서 오세요!"),
    ("man1", "한 판 하러 오셨군요!"),
    ("woman2", "기다리고 있었어요."),
    ("man2", "어서 오시게!"),
    ("woman3", "오늘도 대박 나세요!"),
    ("man3", "반갑습니다!"),
    ("woman1", "행운을 빌어요!"),
)


def table_lines(column):
    """Yields (path, mood, text) for the voice set in that column of CHAT."""
    for path, (mood, *texts) in LINES.items():
        for number, text in enumerate(texts, 1):
            yield path + (str(number) if len(texts) > 1 else ""), mood, text
    for grade, word in POINTS.items():
        yield f"/jokbo/point{grade}", PLAIN, f"{word} 끗."
    for grade, word in PAIRS.items():
        yield f"/jokbo/point{grade}", GLAD, f"{word}!"
        yield f"/jokbo/point{grade}_lose", SAD, f"{word}인데."
    for number, (mood, *texts) in CHAT.items():
        yield f"/emo/emo{number}", mood, texts[column]


def pronounceable(text):
    """Chat marks would be spelled out by name."""
    text = text.replace("ㅠㅠ", "흑흑흑.").replace("ㅠ", ".").replace("~", "")
    return re.sub(r"([.?])\1+", r"\1", text)


def trimmed(signal):
    """Cuts the silence at both ends and shortens the long pauses that the speaker leaves between clauses."""
    loud = np.flatnonzero(np.abs(signal) > 0.012 * np.max(np.abs(signal)))
    margin = synth.samples(0.008)
    clauses = np.split(loud, np.flatnonzero(np.diff(loud) > synth.samples(0.14)) + 1)
    pieces = [synth.fade(signal[max(0, clause[0] - margin):clause[-1] + margin], 0.005, 0.008) for clause in clauses]
    return np.concatenate([np.pad(piece, (synth.samples(0.1) if index else 0, 0))
                           for index, piece in enumerate(pieces)])


def speak(voice, mood, text):
    speech = subprocess.run(
        ["espeak-ng", "-v", f"ko+{voice.variant}", "-p", str(voice.pitch + mood[0]), "-s", str(voice.speed + mood[1]),
         "-a", "70", "-b", "1", "--stdout"], input=pronounceable(text).encode(), capture_output=True, check=True)
    treated = subprocess.run(
        ["sox", "-R", "-t", "wav", "-", "-t", "f32", "-", "gain", "-6", "rate", str(synth.RATE),
         *voice.treatment.split(), "highpass", "60", "lowpass", "8500"],
        input=speech.stdout, capture_output=True, check=True)
    signal = trimmed(np.frombuffer(treated.stdout, np.float32).astype(float))
    # A trace of room takes the edge off the synthetic tone.
    signal = synth.fit(synth.reverb(signal, 0.12, 0.25), len(signal) / synth.RATE + 0.07)
    return synth.level(synth.fade(signal, 0.002, 0.06), -15)


def sounds():
    for column, (name, voice) in enumerate(VOICES.items()):
        # The showdown gives each seat only a second to name its hand.
        brisk = voice._replace(speed=voice.speed + 35)
        for path, mood, text in table_lines(column):
            speaker = brisk if path.startswith("/jokbo/") else voice
            yield synth.baked(f"Game/Sound/{name}{path}", partial(speak, speaker, mood, text))
        yield synth.baked(f"voice_sample_{name}", partial(speak, voice, PLAIN, CHAT[1][1 + column]))
    for index, (name, text) in enumerate(GREETINGS):
        yield synth.baked(f"hello_voice_{index}", partial(speak, VOICES[name], GLAD, text))
