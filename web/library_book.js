// The page's side of the book's sound: Web Audio. Sounds are decoded by the
// browser from the bytes the native side hands over and kept by path; one
// music track and any number of effects by id. Each sound goes into its
// group's gain node; every group but the voice then passes through `duck`,
// which falls by the ducking depth over the attack while any sound of the
// voice group plays and rises back over the release after, evenly in
// decibels (an exponential ramp), as the engine's own mixer does. The audio
// context starts suspended until the first touch or key, as browsers ask.
mergeInto(LibraryManager.library, {
  $BookAudio: {
    ctx: null,
    master: null,
    volume: 1,
    sounds: {},     // path -> {buffer, waiting: [start callbacks], failed}
    music: null,    // {key, loop, offset, startedAt, source, paused, ended}
    effects: {},    // id -> {key, loop, group, offset, startedAt, source, paused}
    buses: [],      // group -> gain node
    duck: null,     // the gain node of the groups the voice ducks
    voiceGroup: -1,
    depthDb: 10,
    attack: 0.08,
    release: 0.4,
    voiceOn: false,
    context: function() {
      if (BookAudio.ctx) return BookAudio.ctx;
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return null;
      BookAudio.ctx = new Ctx();
      BookAudio.master = BookAudio.ctx.createGain();
      BookAudio.master.gain.value = BookAudio.volume;
      BookAudio.master.connect(BookAudio.ctx.destination);
      BookAudio.duck = BookAudio.ctx.createGain();
      BookAudio.duck.connect(BookAudio.master);
      var wake = function() { if (BookAudio.ctx && BookAudio.ctx.state === 'suspended') BookAudio.ctx.resume(); };
      ['pointerdown', 'touchstart', 'keydown'].forEach(function(e) { document.addEventListener(e, wake, true); });
      return BookAudio.ctx;
    },
    // The gain node of a group, made on first use.
    bus: function(group) {
      var b = BookAudio.buses[group];
      if (b) return b;
      b = BookAudio.ctx.createGain();
      b.connect(group === BookAudio.voiceGroup ? BookAudio.master : BookAudio.duck);
      BookAudio.buses[group] = b;
      return b;
    },
    voiceSounds: function() {
      var v = BookAudio.voiceGroup;
      if (v < 0) return false;
      var m = BookAudio.music;
      if (m && m.group === v && m.source) return true;
      for (var id in BookAudio.effects) {
        var rec = BookAudio.effects[id];
        if (rec.group === v && rec.source) return true;
      }
      return false;
    },
    // Turns the ducking whenever the voice starts or stops sounding; a ramp
    // that turns midway goes on from where the gain is.
    checkVoice: function() {
      var on = BookAudio.voiceSounds();
      if (on === BookAudio.voiceOn || !BookAudio.duck) return;
      BookAudio.voiceOn = on;
      var g = BookAudio.duck.gain, now = BookAudio.ctx.currentTime;
      var from = Math.max(g.value, 1e-4), fromDb = 20 * Math.log10(from);
      var toDb = on ? -BookAudio.depthDb : 0;
      var span = BookAudio.depthDb > 0 ? Math.abs(toDb - fromDb) / BookAudio.depthDb * (on ? BookAudio.attack : BookAudio.release) : 0;
      g.cancelScheduledValues(now);
      g.setValueAtTime(from, now);
      g.exponentialRampToValueAtTime(Math.pow(10, toDb / 20), now + Math.max(span, 0.001));
    },
    // Calls `then` with the decoded buffer once it is there (never when it failed).
    whenReady: function(key, then) {
      var s = BookAudio.sounds[key];
      if (!s || s.failed) return;
      if (s.buffer) then(s.buffer); else s.waiting.push(then);
    },
    // Starts a playing record from its offset; its `source` is the node.
    start: function(rec, buffer, onEnd) {
      var ctx = BookAudio.ctx;
      var src = ctx.createBufferSource();
      src.buffer = buffer;
      src.loop = rec.loop;
      src.connect(BookAudio.bus(rec.group || 0));
      var at = buffer.duration > 0 ? rec.offset % buffer.duration : 0;
      src.onended = function() { if (rec.source === src) { rec.source = null; onEnd(); BookAudio.checkVoice(); } };
      rec.source = src;
      rec.startedAt = ctx.currentTime - at;
      src.start(0, at);
      BookAudio.checkVoice();
    },
    halt: function(rec, keepPlace) {
      if (!rec) return;
      if (keepPlace && rec.source) rec.offset = BookAudio.ctx.currentTime - rec.startedAt;
      var src = rec.source;
      rec.source = null;
      if (src) { src.onended = null; try { src.stop(); } catch (e) {} }
      if (BookAudio.ctx) BookAudio.checkVoice();
    },
    play: function(rec, onEnd) {
      BookAudio.whenReady(rec.key, function(buffer) {
        if (!rec.paused && !rec.stopped && !rec.source) BookAudio.start(rec, buffer, onEnd);
      });
    }
  },

  pb_audio_load__deps: ['$BookAudio'],
  pb_audio_load: function(keyPtr, data, size) {
    var key = UTF8ToString(keyPtr);
    var ctx = BookAudio.context();
    var entry = {buffer: null, waiting: [], failed: !ctx};
    BookAudio.sounds[key] = entry;
    if (!ctx) return;
    var bytes = HEAPU8.slice(data, data + size).buffer;
    var done = function(buffer) {
      entry.buffer = buffer;
      var waiting = entry.waiting;
      entry.waiting = [];
      waiting.forEach(function(then) { then(buffer); });
    };
    var failed = function() { entry.failed = true; entry.waiting = []; };
    var p = ctx.decodeAudioData(bytes, done, failed);
    if (p && p.catch) p.catch(failed);
  },
  pb_audio_unload__deps: ['$BookAudio'],
  pb_audio_unload: function(keyPtr) {
    var key = UTF8ToString(keyPtr);
    for (var id in BookAudio.effects) {
      var rec = BookAudio.effects[id];
      if (rec.key === key) { rec.stopped = true; BookAudio.halt(rec, false); delete BookAudio.effects[id]; }
    }
    delete BookAudio.sounds[key];
  },
  pb_audio_play_music__deps: ['$BookAudio'],
  pb_audio_play_music: function(keyPtr, loop, group) {
    var rec = {key: UTF8ToString(keyPtr), loop: !!loop, group: group, offset: 0, paused: false, ended: false};
    BookAudio.music = rec;
    BookAudio.play(rec, function() { if (!rec.loop) rec.ended = true; });
  },
  pb_audio_stop_music__deps: ['$BookAudio'],
  pb_audio_stop_music: function() {
    if (BookAudio.music) { BookAudio.music.stopped = true; BookAudio.halt(BookAudio.music, false); }
    BookAudio.music = null;
  },
  pb_audio_pause_music__deps: ['$BookAudio'],
  pb_audio_pause_music: function() {
    var rec = BookAudio.music;
    if (rec && !rec.paused) { rec.paused = true; BookAudio.halt(rec, true); }
  },
  pb_audio_resume_music__deps: ['$BookAudio'],
  pb_audio_resume_music: function() {
    var rec = BookAudio.music;
    if (!rec || !rec.paused) return;
    rec.paused = false;
    BookAudio.play(rec, function() { if (!rec.loop) rec.ended = true; });
  },
  pb_audio_music_ended__deps: ['$BookAudio'],
  pb_audio_music_ended: function() { return BookAudio.music && BookAudio.music.ended ? 1 : 0; },
  pb_audio_play_effect__deps: ['$BookAudio'],
  pb_audio_play_effect: function(id, keyPtr, loop, group) {
    // Before the first touch the browser holds the sound back: an effect
    // asked for then is dropped, or every one of them would sound at once
    // on that touch. The music waits and starts then.
    if (BookAudio.ctx && BookAudio.ctx.state === 'suspended') return;
    var rec = {key: UTF8ToString(keyPtr), loop: !!loop, group: group, offset: 0, paused: false};
    BookAudio.effects[id] = rec;
    BookAudio.play(rec, function() { if (BookAudio.effects[id] === rec) delete BookAudio.effects[id]; });
  },
  pb_audio_stop_effect__deps: ['$BookAudio'],
  pb_audio_stop_effect: function(id) {
    var rec = BookAudio.effects[id];
    if (!rec) return;
    rec.stopped = true;
    BookAudio.halt(rec, false);
    delete BookAudio.effects[id];
  },
  pb_audio_stop_all_effects__deps: ['$BookAudio'],
  pb_audio_stop_all_effects: function() {
    for (var id in BookAudio.effects) { BookAudio.effects[id].stopped = true; BookAudio.halt(BookAudio.effects[id], false); }
    BookAudio.effects = {};
  },
  pb_audio_pause_all_effects__deps: ['$BookAudio'],
  pb_audio_pause_all_effects: function() {
    for (var id in BookAudio.effects) {
      var rec = BookAudio.effects[id];
      if (!rec.paused) { rec.paused = true; BookAudio.halt(rec, true); }
    }
  },
  pb_audio_resume_all_effects__deps: ['$BookAudio'],
  pb_audio_resume_all_effects: function() {
    for (var id in BookAudio.effects) {
      (function(id, rec) {
        if (!rec.paused) return;
        rec.paused = false;
        BookAudio.play(rec, function() { if (BookAudio.effects[id] === rec) delete BookAudio.effects[id]; });
      })(id, BookAudio.effects[id]);
    }
  },
  pb_audio_set_volume__deps: ['$BookAudio'],
  pb_audio_set_volume: function(v) {
    BookAudio.volume = v;
    if (BookAudio.master) BookAudio.master.gain.value = v;
  },
  pb_audio_set_groups__deps: ['$BookAudio'],
  pb_audio_set_groups: function(count, voice, depthDb, attack, release) {
    BookAudio.voiceGroup = voice;
    BookAudio.depthDb = depthDb;
    BookAudio.attack = attack;
    BookAudio.release = release;
    // Buses made before are wired again by the new voice group.
    BookAudio.buses.forEach(function(b, group) {
      b.disconnect();
      b.connect(group === voice ? BookAudio.master : BookAudio.duck);
    });
  },
  pb_audio_shutdown__deps: ['$BookAudio', 'pb_audio_stop_music', 'pb_audio_stop_all_effects'],
  pb_audio_shutdown: function() {
    _pb_audio_stop_music();
    _pb_audio_stop_all_effects();
    BookAudio.sounds = {};
    if (BookAudio.ctx) {
      BookAudio.ctx.close();
      BookAudio.ctx = null;
      BookAudio.master = null;
      BookAudio.duck = null;
      BookAudio.buses = [];
      BookAudio.voiceOn = false;
    }
  }
});
