#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
"""Runs the named tests of a built tree again and again under load and tells how often
each failed: a test that fails now and then is a fault to find, and this shows it.

    scripts/flakiness.py [--preset dev] [--runs 20] [--jobs 4] [--load 4] REGEX...

Each test whose name matches a REGEX (as ctest -R) runs --runs times, --jobs runs at a
time in any mix, while --load processes keep as many cores busy. The output of every
failed run is kept in build/<preset>/flakiness/. The exit status is 1 when any run
failed.
"""
import argparse
import collections
import concurrent.futures
import json
import multiprocessing
import os
import re
import subprocess
import sys
import time
from pathlib import Path

root = Path(__file__).resolve().parent.parent


def selected_tests(build, patterns):
    listing = json.loads(subprocess.run(['ctest', '--show-only=json-v1'], cwd=build, check=True,
                                        capture_output=True, text=True).stdout)
    tests = []
    for test in listing['tests']:
        if not any(re.search(pattern, test['name']) for pattern in patterns):
            continue
        properties = {p['name']: p['value'] for p in test.get('properties', [])}
        env = dict(os.environ)
        for assignment in properties.get('ENVIRONMENT', []):
            name, _, value = assignment.partition('=')
            env[name] = value
        tests.append({'name': test['name'], 'command': test['command'], 'env': env,
                      'cwd': properties.get('WORKING_DIRECTORY', str(build)),
                      'timeout': float(properties.get('TIMEOUT', 1500))})
    return tests


def busy():
    while True:
        pass


def run_once(test, number, keep):
    started = time.monotonic()
    try:
        done = subprocess.run(test['command'], cwd=test['cwd'], env=test['env'], capture_output=True,
                              text=True, timeout=test['timeout'], stdin=subprocess.DEVNULL)
        failed, output = done.returncode != 0, done.stdout + done.stderr
    except subprocess.TimeoutExpired as timeout:
        # What the run printed until then comes as bytes, whatever text= says.
        printed = [part.decode(errors='replace') if isinstance(part, bytes) else part or ''
                   for part in (timeout.stdout, timeout.stderr)]
        failed, output = True, f'timed out after {test["timeout"]} s\n{"".join(printed)}'
    seconds = time.monotonic() - started
    if failed:
        (keep / f'{test["name"]}.{number}.log').write_text(output)
    return test['name'], failed, seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--preset', default='dev')
    parser.add_argument('--runs', type=int, default=20)
    parser.add_argument('--jobs', type=int, default=max(1, multiprocessing.cpu_count() // 2))
    parser.add_argument('--load', type=int, default=multiprocessing.cpu_count() // 2)
    parser.add_argument('patterns', nargs='+', metavar='REGEX')
    arguments = parser.parse_args()

    build = root / 'build' / arguments.preset
    tests = selected_tests(build, arguments.patterns)
    if not tests:
        sys.exit(f'no test of {build} matches {" ".join(arguments.patterns)}')
    keep = build / 'flakiness'
    keep.mkdir(exist_ok=True)

    burners = [multiprocessing.Process(target=busy, daemon=True) for _ in range(arguments.load)]
    for burner in burners:
        burner.start()
    failures = collections.Counter()
    seconds = collections.defaultdict(list)
    try:
        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            runs = [pool.submit(run_once, test, number, keep)
                    for number in range(arguments.runs) for test in tests]
            for run in concurrent.futures.as_completed(runs):
                name, failed, took = run.result()
                failures[name] += failed
                seconds[name].append(took)
                if failed:
                    print(f'{name}: run failed after {took:.0f} s', flush=True)
    finally:
        for burner in burners:
            burner.terminate()

    print(f'\n{"test":<44} {"runs":>5} {"failed":>7} {"median s":>9} {"slowest s":>10}')
    for test in tests:
        took = sorted(seconds[test['name']])
        print(f'{test["name"]:<44} {len(took):>5} {failures[test["name"]]:>7} '
              f'{took[len(took) // 2]:>9.1f} {took[-1]:>10.1f}')
    print(f'load: {arguments.load} busy processes, {arguments.jobs} runs at a time; failed runs\' output in {keep}')
    sys.exit(1 if sum(failures.values()) else 0)


if __name__ == '__main__':
    main()
